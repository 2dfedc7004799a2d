#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a clickable text or signature field raises when the rep asks to edit it. The screen that owns the field knows
/// what the field stands for, and opens the entry screen for it.
struct ClickableTextInputEvent {
    Q_GADGET
    QML_VALUE_TYPE(clickableTextInputEvent)
    Q_PROPERTY(QString type MEMBER type)
public:
    static constexpr QLatin1StringView ACTION_CLICK{"actionClick"};

    QString type;

    /// The event that a field raises; the field makes it here, so that the name lives in one place.
    Q_INVOKABLE ClickableTextInputEvent actionClick() const { return {QString(ACTION_CLICK)}; }

    bool operator==(const ClickableTextInputEvent&) const = default;
};
