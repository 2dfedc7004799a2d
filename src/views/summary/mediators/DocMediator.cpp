/*
 * Loads a training document into the page and sets its title, while messages from the link filter
 * go to the error text.
 */
#include "views/summary/mediators/DocMediator.h"

#include "views/components/ExternalLinks.h"
#include "views/components/PortalText.h"
#include "vos/DocVO.h"

void DocMediator::setViewOnce() {
    // Set before load(), so that the filter is in place for the document's own navigation too.
    _page.setLinkFilter(ExternalLinks::keepingPages(_links, [this](const QString& text) {
        _errorText = text;
        emit changed();
    }));
    if (const auto doc = viewData<DocPtr>()) {
        _title = PortalText::shown(doc->trainName);
        _page.load(QUrl(doc->url));
    }
}
