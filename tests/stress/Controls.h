#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QQuickItem;
class QQuickWindow;

/// Something on the screen that a finger can work.
struct Control {
    enum class Kind { Button, Field, Canvas, Scroller };

    Kind kind;
    QQuickItem* item;
    QString name; ///< Its object name and its caption.
    QPoint middle;
};

/// The enabled controls that are in view, and not behind a modal popup.
QList<Control> controlsInReach(QQuickWindow& window);
