#pragma once

#include "platform/WebSession.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class ViewEngine;

/// Hands each web page the engine's profile of the `WebSession`. Only the engine's QML may load the engine, so the
/// first page of a session has the profile made; once the session is forgotten, the pages after it have a new one
/// made, and the old one goes with the last page that uses it.
class WebProfiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    WebProfiles(ViewEngine& engine, WebSession& session);

    static WebProfiles* create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/);

    /// The session's profile, for as long as `page` lives. None, and a warning, when it could not be made.
    Q_INVOKABLE QObject* take(QObject* page);

private:
    void _release(QObject* profile);
    void _onSession_forgottenHandler();
    void _dropIfUnused(QObject* profile);

    ViewEngine& _engine;
    QObject* _current = nullptr;
    QHash<QObject*, int> _pagesUsing;
};
