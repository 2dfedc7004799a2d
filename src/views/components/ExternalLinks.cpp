/*
 * Sorts links into those that may leave the app and those that may not, and passes the former to
 * the LinkOpener. Both open and the filter from keepingPages go through leavesApp, while
 * openDocument builds an intent link, whose scheme leavesApp would refuse, and so calls the opener
 * directly.
 */
#include "views/components/ExternalLinks.h"

#include "platform/LinkOpener.h"

#include <QFileInfo>
#include <QHash>

bool ExternalLinks::leavesApp(const QUrl& link) {
    // QUrl keeps a scheme in lower case.
    static const QStringList schemes{"http", "https", "mailto", "tel"};
    return link.isValid() && schemes.contains(link.scheme());
}

QString ExternalLinks::open(const QUrl& link, LinkOpener& links) {
    if (!leavesApp(link))
        return "This link cannot be opened from the app.";
    // An empty text means that the device took the link.
    return links.open(link) ? QString() : QString(LinkOpener::NO_APP);
}

WebPage::LinkFilter ExternalLinks::keepingPages(LinkOpener& links, std::function<void(const QString&)> tell) {
    // The filter holds the opener by reference, so the opener must outlive it.
    return [&links, tell = std::move(tell)](const QUrl& link) {
        if (WebPage::canShow(link))
            return false;
        // True follows even when open refused the link, since tell has then been given the reason.
        tell(open(link, links));
        return true;
    };
}

QString ExternalLinks::getMimeTypeByExtension(const QString& extension) {
    static const QHash<QString, QString> types{{"txt", "text/plain"},
                                               {"text", "text/plain"},
                                               {"jpg", "image/*"},
                                               {"jpeg", "image/*"},
                                               {"png", "image/*"},
                                               {"gif", "image/*"},
                                               {"svg", "image/*"},
                                               {"pdf", "application/pdf"},
                                               {"doc", "application/msword"},
                                               {"docx", "application/msword"},
                                               {"mp3", "audio/mp3"},
                                               {"mp4", "video/*"}};
    // Lowered first, so "PDF" finds "pdf"; an unknown or empty extension gets the general type.
    return types.value(extension.toLower(), "application/*");
}

bool ExternalLinks::openDocument(const QString& path, LinkOpener& links) {
    const QString known = getMimeTypeByExtension(QFileInfo(path).suffix());
    const QString type = known.startsWith("application/") ? known : "application/*";
    // Encoded, or a '#' or ';' in a file's name would add fields of its own to the intent.
    return links.open(QUrl("intent://" + QUrl::toPercentEncoding(path, "/") +
                           "#Intent;scheme=file;action=android.intent.action.VIEW;type=" + type + ";end"));
}
