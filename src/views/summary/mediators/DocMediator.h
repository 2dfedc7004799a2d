#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/ViewMediatorBase.h"

/// Shows the training document that comes as the screen's data, from its `url`.
class DocMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(WebPage* page READ page CONSTANT)
public:
    using ViewMediatorBase::ViewMediatorBase;

    WebPage* page() { return &_page; }

protected:
    void setViewOnce() override;

private:
    QString _title = "Loading...";
    WebPage _page;
};
