/*
 * Keeps the address or HTML last given and asks the pane for it by signal. The pane answers
 * through `report`, which turns a change of status into signals for the owner.
 */
#include "views/device/WebPage.h"

bool WebPage::canShow(const QUrl& link) {
    // QUrl keeps a scheme in lower case.
    static const QStringList shown{"http", "https", "about"};
    return shown.contains(link.scheme());
}

void WebPage::load(const QUrl& address) {
    _content = address;
    reload();
}

void WebPage::loadHtml(const QString& html) {
    _content = html;
    reload();
}

void WebPage::reload() {
    if (const auto* html = std::get_if<QString>(&_content)) {
        report(Loading);
        emit htmlRequested(*html);
    } else if (const auto* address = std::get_if<QUrl>(&_content)) {
        // The engine passes over a malformed address in silence.
        const bool isLoadable = address->isValid() && !address->isRelative();
        // A relative address such as "page.html" fails here without a request to the pane.
        report(isLoadable ? Loading : Failed);
        if (isLoadable)
            emit addressRequested(*address);
    }
}

void WebPage::report(Status status, const QUrl& shown) {
    // Kept before the check below, so a repeated status still updates the address although it
    // emits nothing.
    _shown = shown;
    if (std::exchange(_status, status) == status)
        return;
    emit statusChanged();
    if (status == Complete)
        emit completed();
    else if (status == Failed)
        emit failed();
}

bool WebPage::isRefusal(const QString& text) {
    return text.startsWith("error=") || text.startsWith("Error Occured.");
}
