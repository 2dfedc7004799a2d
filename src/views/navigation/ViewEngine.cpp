#include "views/navigation/ViewEngine.h"

#include "views/components/PasswordFieldAccessibility.h"
#include "views/skins/IconProvider.h"

#include <QQmlComponent>

ViewEngine::ViewEngine(const MediatorMap& mediatorMap, int runtimeDPI, SoftKeyboard& keyboard, WebSession& webSession)
    : _mediatorMap(mediatorMap),
      _deviceScreen(new DeviceScreen(runtimeDPI, keyboard, this)),
      _webProfiles(new WebProfiles(*this, webSession)) {
    PasswordFieldAccessibility::install();
    addImageProvider("icons", new IconProvider);
    addImportPath("qrc:/qt/qml");
}

std::unique_ptr<QObject> ViewEngine::createView(const QString& name, const QVariantMap& properties) {
    // Components are kept, so that a screen is compiled once and not at each visit.
    QQmlComponent*& slot = _components[name];
    if (!slot)
        slot = new QQmlComponent(this, QUrl("qrc:/qt/qml/Dravlin/Views/").resolved(QUrl(name + ".qml")), this);

    QQmlComponent* component = slot;
    std::unique_ptr<QObject> view(component->isReady() ? component->createWithInitialProperties(properties) : nullptr);
    if (!view)
        qWarning("%s", qPrintable(component->errorString()));
    return view;
}
