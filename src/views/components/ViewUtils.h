#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// Where a callout goes on the screen.
class ViewUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The room for a callout: centred across the view, below a button in its upper half and above any other.
    Q_INVOKABLE static QRectF nudgePopup(const QSizeF& view, const QRectF& button, qreal width, qreal arrowHeight);
};
