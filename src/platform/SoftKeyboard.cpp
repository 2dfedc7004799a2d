/*
 * Forwards to Qt's input method, which holds the state, so nothing is cached here.
 */
#include "platform/SoftKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

SystemSoftKeyboard::SystemSoftKeyboard() {
    // Connects signal to signal; listeners read the new state from isVisible().
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &SoftKeyboard::visibleChanged);
}

bool SystemSoftKeyboard::isVisible() const {
    return QGuiApplication::inputMethod()->isVisible();
}

void SystemSoftKeyboard::hide() {
    QGuiApplication::inputMethod()->commit(); // The word still being composed would be lost.
    QGuiApplication::inputMethod()->hide();
}
