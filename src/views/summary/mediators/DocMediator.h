/*
 * Pairs an embedded web page with a title and an error text for QML. The title and the page have
 * no change signal, so only the error text announces updates.
 */
#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/ViewMediatorBase.h"

class LinkOpener;

/// Shows the training document that comes as the screen's data, from its `url`.
class DocMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(WebPage* page READ page CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    DocMediator(MediatorContext& context, LinkOpener& links) : ViewMediatorBase(context), _links(links) {}

    // The page is a member held by value, so the pointer is valid only as long as the mediator
    // lives.
    WebPage* page() { return &_page; }

protected:
    void setViewOnce() override;

private:
    LinkOpener& _links;
    QString _title = "Loading...";
    WebPage _page;
    QString _errorText;
};
