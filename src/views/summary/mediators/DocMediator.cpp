#include "views/summary/mediators/DocMediator.h"

#include "vos/DocVO.h"

void DocMediator::setViewOnce() {
    if (const auto doc = viewData<DocPtr>()) {
        _title = doc->trainName;
        _page.load(QUrl(doc->url));
    }
}
