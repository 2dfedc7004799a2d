#pragma once

#include "views/renderers/ListRow.h"

/// What a row raises on its list when the rep taps its icon or its decorator: which of the two, at which place, and
/// the row as it stood when tapped. A row outside a list raises it with no place and an empty row.
struct TwinIconItemRendererEvent {
    Q_GADGET
    QML_VALUE_TYPE(twinIconItemRendererEvent)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(ListRow data MEMBER data)
    Q_PROPERTY(bool iconClick READ isIconClick)
    Q_PROPERTY(bool decoratorClick READ isDecoratorClick)
public:
    static constexpr QLatin1StringView ICON_CLICK{"iconClick"};
    static constexpr QLatin1StringView DECORATOR_CLICK{"decoratorClick"};

    QString type;
    int index = -1;
    ListRow data;

    /// The events of a tap on the icon or the decorator of the row at `place` that shows `row`. The row raises what
    /// these make, so that the names live here alone.
    Q_INVOKABLE TwinIconItemRendererEvent iconClickAt(int place, const ListRow& row) const {
        return {QString(ICON_CLICK), place, row};
    }
    Q_INVOKABLE TwinIconItemRendererEvent decoratorClickAt(int place, const ListRow& row) const {
        return {QString(DECORATOR_CLICK), place, row};
    }

    bool isIconClick() const { return type == ICON_CLICK; }
    bool isDecoratorClick() const { return type == DECORATOR_CLICK; }
    bool operator==(const TwinIconItemRendererEvent&) const = default;
};
