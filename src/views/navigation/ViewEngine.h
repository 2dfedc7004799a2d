#pragma once

#include "framework/MediatorMap.h"
#include "views/device/WebProfiles.h"
#include "views/skins/DeviceScreen.h"

#include <QQmlEngine>

/// What the views need of the QML engine that shows them: the mediators, the device's screen, and the making of a view
/// from its name. The engine is the one that the window was opened with, before the app was loaded.
class ViewEngine : public QObject {
    Q_OBJECT
public:
    ViewEngine(QQmlEngine& engine, const MediatorMap& mediatorMap, int runtimeDPI, SoftKeyboard& keyboard,
               WebSession& webSession);
    ~ViewEngine() override;

    /// The one that serves this engine, if any.
    static ViewEngine* of(const QQmlEngine* engine);

    const MediatorMap& mediatorMap() const { return _mediatorMap; }
    DeviceScreen& deviceScreen() { return *_deviceScreen; }
    WebProfiles& webProfiles() { return *_webProfiles; }

    /// Builds a type of the module Dravlin.Views, or the file at an address given without its ".qml".
    /// Gives none, and a warning, when it cannot be loaded.
    std::unique_ptr<QObject> createView(const QString& name, const QVariantMap& properties);

private:
    QQmlEngine& _engine;
    const MediatorMap& _mediatorMap;
    DeviceScreen* _deviceScreen;
    WebProfiles* _webProfiles;
    QHash<QString, QQmlComponent*> _components;
};
