/*
 * Moves answer controls between a store sorted by kind and the group that shows them, so that take
 * builds one only when none of its kind is free.
 */
#include "views/questions/ControlPool.h"

#include "views/navigation/ViewEngine.h"

#include <QQmlProperty>

void ControlPool::take(const QString& kind, QQuickItem* group, QObject* builder) {
    QList<QQuickItem*>& available = _available[kind];
    if (available.isEmpty()) {
        auto made = ViewEngine::of(qmlEngine(group))->createView(kind, {});
        if (!made)
            return;
        // Owned by the pool, so a control can outlive the group it is shown in.
        made->setParent(this);
        available << qobject_cast<QQuickItem*>(made.release());
    }

    QQuickItem* control = available.takeLast();
    _kindsInUse.insert(control, kind);
    // Counted before the control joins the group, so the first one gets 0.
    QQmlProperty::write(control, "place", group->childItems().size());
    control->setParentItem(group);
    QQmlProperty::write(control, "builder", QVariant::fromValue(builder));
}

void ControlPool::release(QQuickItem* group) {
    for (QQuickItem* control : group->childItems()) {
        QQmlProperty::write(control, "builder", QVariant::fromValue<QObject*>(nullptr));
        control->setFocus(false);
        control->setParentItem(nullptr);
        _available[_kindsInUse.take(control)] << control;
    }
}
