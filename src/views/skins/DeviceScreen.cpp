#include "views/skins/DeviceScreen.h"

#include "views/navigation/ViewEngine.h"

#include <QGuiApplication>

DeviceScreen::DeviceScreen(int runtimeDPI, SoftKeyboard& keyboard, QObject* parent)
    : QObject(parent), _runtimeDPI(runtimeDPI), _keyboard(keyboard) {
    connect(&keyboard, &SoftKeyboard::visibleChanged, this, &DeviceScreen::keyboardVisibleChanged);
}

DeviceScreen* DeviceScreen::create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/) {
    DeviceScreen* screen = &qobject_cast<ViewEngine*>(engine)->deviceScreen();
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

qreal DeviceScreen::units(qreal pixels) const {
    return pixels / qGuiApp->devicePixelRatio();
}

qreal DeviceScreen::pick(const QVariantList& pixels) const {
    static const QList<int> classes{640, 480, 320, 240, 160, 120};
    return units(pixels.value(std::min(classes.indexOf(_runtimeDPI), pixels.size() - 1)).toReal());
}
