#pragma once

#include <QString>
#include <QStringList>

/// What a build decides about the app. Nothing changes it while the app runs.
struct AppSettings {
    QString name;
    QString version;
    QString portalUrl;
    QString manualUrl;
    QString mapUrl; ///< "{lat}" and "{lng}" stand for a store's position.
    /// A link in a portal page that holds one of these opens in the browser.
    QStringList externalLinkFragments;
};
