#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What one row of a list shows.
struct ListRow {
    Q_GADGET
    QML_VALUE_TYPE(listRow)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString lead MEMBER lead CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString iconAction MEMBER iconAction CONSTANT)
    Q_PROPERTY(QString decorator MEMBER decorator CONSTANT)
    Q_PROPERTY(QString decoratorAction MEMBER decoratorAction CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(bool separator MEMBER separator CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(bool ownWords MEMBER ownWords CONSTANT)
public:
    QString key; ///< Tells a row from the others while rows come and go. Rows without keys are matched by place.
    QString label;
    /// Heads the message and folds on its own, so that words of any length leave the message below it whole.
    QString lead;
    QString message;
    QString value;              ///< What the rep has entered, set strong below the message.
    QString icon = "hamburger"; ///< A name in `ImagesUtil`, or none.
    QString iconAction;         ///< Makes the icon a button of this name.
    QString decorator;          ///< Likewise.
    QString decoratorAction;    ///< Makes the decorator a button of this name.
    QString status;             ///< What the decorator means, for a screen reader.
    QString name;               ///< The row's `objectName`, in place of "row".
    QColor background = Qt::transparent;
    double progress = 0; ///< For a delegate that draws a progress line.
    bool separator = false;
    bool enabled = true;
    /// Its texts are shown as they are: the app's own words, with any of the portal's already set apart.
    bool ownWords = false;

    bool operator==(const ListRow&) const = default;
};
