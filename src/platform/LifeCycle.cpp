/*
 * Turns Qt's application states into two signals; inactive, hidden and suspended all count as not
 * active.
 */
#include "platform/LifeCycle.h"

#include <QGuiApplication>

#include <utility>

SystemLifeCycle::SystemLifeCycle() {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        // Going from inactive to suspended keeps _active false, so deactivated is emitted once.
        if (std::exchange(_active, active) == active)
            return;
        if (active)
            emit activated();
        else
            emit deactivated();
    });
}

void SystemLifeCycle::exit() {
    QCoreApplication::quit();
}
