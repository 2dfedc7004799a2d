#include "views/skins/DeviceScreen.h"

#include "views/navigation/ViewEngine.h"

#include <QGuiApplication>

DeviceScreen::DeviceScreen(int runtimeDPI, SoftKeyboard& keyboard, QObject* parent)
    : QObject(parent), _runtimeDPI(runtimeDPI), _keyboard(keyboard) {
    connect(&keyboard, &SoftKeyboard::visibleChanged, this, &DeviceScreen::keyboardVisibleChanged);
}

DeviceScreen* DeviceScreen::create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/) {
    DeviceScreen* screen = &ViewEngine::of(engine)->deviceScreen();
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

qreal DeviceScreen::units(qreal pixels) const {
    return pixels / qGuiApp->devicePixelRatio();
}

qreal DeviceScreen::pick(const QVariantList& pixels) const {
    static const QList<int> classes{640, 480, 320, 240, 160, 120};
    // A class that is not listed is drawn as the next listed one below it; one below them all as the last.
    const auto entry = std::ranges::find_if(classes, [this](int each) { return each <= _runtimeDPI; });
    const qsizetype index = entry == classes.end() ? classes.size() - 1 : entry - classes.begin();
    return units(pixels.value(std::min(index, pixels.size() - 1)).toReal());
}
