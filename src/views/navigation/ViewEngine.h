#pragma once

#include "framework/MediatorMap.h"
#include "views/device/WebProfiles.h"
#include "views/skins/DeviceScreen.h"

#include <QQmlEngine>

/// The QML engine, which also knows how to make a view and its mediator from the view's name.
class ViewEngine : public QQmlEngine {
    Q_OBJECT
public:
    ViewEngine(const MediatorMap& mediatorMap, int runtimeDPI, SoftKeyboard& keyboard, WebSession& webSession);

    const MediatorMap& mediatorMap() const { return _mediatorMap; }
    DeviceScreen& deviceScreen() { return *_deviceScreen; }
    WebProfiles& webProfiles() { return *_webProfiles; }

    /// Builds a type of the module Dravlin.Views, or the file at an address given without its ".qml".
    /// Gives none, and a warning, when it cannot be loaded.
    std::unique_ptr<QObject> createView(const QString& name, const QVariantMap& properties);

private:
    const MediatorMap& _mediatorMap;
    DeviceScreen* _deviceScreen;
    WebProfiles* _webProfiles;
    QHash<QString, QQmlComponent*> _components;
};
