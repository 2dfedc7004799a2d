/*
 * Attaches the view services to the QML engine as its child, and turns view names into objects,
 * keeping one component for each name.
 */
#include "views/navigation/ViewEngine.h"

#include "views/components/PasswordFieldAccessibility.h"
#include "views/skins/IconProvider.h"

#include <QQmlComponent>

namespace {

constexpr const char* ICONS = "icons";

} // namespace

ViewEngine::ViewEngine(QQmlEngine& engine, const MediatorMap& mediatorMap, int runtimeDPI, SoftKeyboard& keyboard,
                       WebSession& webSession)
    : QObject(&engine),
      _engine(engine),
      _mediatorMap(mediatorMap),
      _deviceScreen(new DeviceScreen(runtimeDPI, keyboard, this)),
      _webProfiles(new WebProfiles(*this, webSession)) {
    PasswordFieldAccessibility::install();
    engine.addImageProvider(ICONS, new IconProvider);
}

ViewEngine::~ViewEngine() {
    _engine.removeImageProvider(ICONS);
}

ViewEngine* ViewEngine::of(const QQmlEngine* engine) {
    // The constructor makes the engine the parent, which lets this search find it among the direct
    // children.
    return engine ? engine->findChild<ViewEngine*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

std::unique_ptr<QObject> ViewEngine::createView(const QString& name, const QVariantMap& properties) {
    // Components are kept, so that a screen is compiled once and not at each visit.
    QQmlComponent*& slot = _components[name];
    // TextAnswer resolves to TextAnswer.qml under the module's path; an absolute address replaces
    // that base.
    if (!slot)
        slot = new QQmlComponent(&_engine, QUrl("qrc:/qt/qml/Dravlin/Views/").resolved(QUrl(name + ".qml")), this);

    // Creating a view may call createView for its tabs, and a name added then can move the hash's
    // entries, so slot is not used from here on.
    QQmlComponent* component = slot;
    std::unique_ptr<QObject> view(component->isReady() ? component->createWithInitialProperties(properties) : nullptr);
    if (!view)
        qWarning("%s", qPrintable(component->errorString()));
    return view;
}
