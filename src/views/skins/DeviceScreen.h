#pragma once

#include "platform/SoftKeyboard.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// What skins and controls know of the screen that they are drawn on.
class DeviceScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int runtimeDPI MEMBER _runtimeDPI CONSTANT)
    Q_PROPERTY(bool keyboardVisible READ isKeyboardVisible NOTIFY keyboardVisibleChanged)
public:
    DeviceScreen(int runtimeDPI, SoftKeyboard& keyboard, QObject* parent);

    static DeviceScreen* create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/);

    /// Device pixels as the units in which QML measures.
    Q_INVOKABLE qreal units(qreal pixels) const;
    /// This screen's entry, in units, of pixel sizes for the classes 640, 480, 320, 240, 160 and 120.
    /// The last entry given serves all the classes below it, and a class between two listed ones takes the lower.
    Q_INVOKABLE qreal pick(const QVariantList& pixels) const;

    bool isKeyboardVisible() const { return _keyboard.isVisible(); }
    Q_INVOKABLE void hideKeyboard() { _keyboard.hide(); }

signals:
    void keyboardVisibleChanged();

private:
    int _runtimeDPI;
    SoftKeyboard& _keyboard;
};
