/*
 * Shares one profile among the pages of a session and counts the pages on each. A profile is
 * deleted once it is no longer current and no page uses it, whichever comes first.
 */
#include "views/device/WebProfiles.h"

#include "views/navigation/ViewEngine.h"

WebProfiles::WebProfiles(ViewEngine& engine, WebSession& session) : QObject(&engine), _engine(engine) {
    connect(&session, &WebSession::forgotten, this, &WebProfiles::_onSession_forgottenHandler);
}

WebProfiles* WebProfiles::create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/) {
    WebProfiles* profiles = &ViewEngine::of(engine)->webProfiles();
    // The view engine is the parent of this object, so QML must not delete it.
    QJSEngine::setObjectOwnership(profiles, QJSEngine::CppOwnership);
    return profiles;
}

QObject* WebProfiles::take(QObject* page) {
    if (!_current) {
        _current = _engine.createView("WebSessionProfile", {}).release();
        if (!_current)
            return nullptr;
        _current->setParent(this);
    }
    QObject* profile = _current;
    ++_pagesUsing[profile];
    // Captures the profile itself, since `_current` may be another one by the time the page goes.
    connect(page, &QObject::destroyed, this, [this, profile] { _release(profile); });
    return profile;
}

void WebProfiles::_release(QObject* profile) {
    --_pagesUsing[profile];
    _dropIfUnused(profile);
}

void WebProfiles::_onSession_forgottenHandler() {
    // Cleared first, because `_dropIfUnused` spares the current profile.
    _dropIfUnused(std::exchange(_current, nullptr));
}

void WebProfiles::_dropIfUnused(QObject* profile) {
    if (!profile || profile == _current || _pagesUsing.value(profile) > 0)
        return;
    _pagesUsing.remove(profile);
    // Not while the page that let it go is still being taken down.
    profile->deleteLater();
}
