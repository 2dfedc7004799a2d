#pragma once

#include <QHash>
#include <QQuickItem>

/// The answer controls of all question screens. A control is made once, and handed out again for later questions.
///
/// A kind is the name of a view with a `builder`, and a `place` if it wants one. It is blank while it has no builder.
class ControlPool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// Adds a control to the end of `group`: the one of that kind that was released last, or else a new one.
    Q_INVOKABLE void take(const QString& kind, QQuickItem* group, QObject* builder);
    /// Takes back all the controls in `group`.
    Q_INVOKABLE void release(QQuickItem* group);

private:
    QHash<QString, QList<QQuickItem*>> _available;
    QHash<QQuickItem*, QString> _kindsInUse;
};
