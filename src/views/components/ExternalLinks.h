#pragma once

#include "views/device/WebPage.h"

#include <QString>
#include <QUrl>

#include <functional>

class LinkOpener;

/// What the app hands to the device's own browser, mail app, dialler and viewers.
struct ExternalLinks {
    ExternalLinks() = delete;

    /// Web pages, mail and calls. Any other kind, such as an Android intent or a local file, stays in the app.
    static bool leavesApp(const QUrl& link);

    /// Hands a link that leaves the app to the device. Gives the text to show when it was refused or nothing took it.
    [[nodiscard]] static QString open(const QUrl& link, LinkOpener& links);

    /// The link filter of a page whose links stay in its pane. A link of a kind that the pane cannot show is handed to
    /// `open` instead, and `tell` hears what to show for it: the refusal, or nothing when the device took it.
    static WebPage::LinkFilter keepingPages(LinkOpener& links, std::function<void(const QString&)> tell);

    /// The content type by which the device picks the apps that can take a file.
    static QString getMimeTypeByExtension(const QString& extension);

    /// Hands a local file to Android's viewer. Returns whether anything took it.
    /// It passes by the rule of `open`: give it only the app's own files, never an address from outside.
    static bool openDocument(const QString& path, LinkOpener& links);
};
