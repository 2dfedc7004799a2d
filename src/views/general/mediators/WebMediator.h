/*
 * Declares the mediator of a web page screen, whose title, address and action bar come from the
 * `WebViewData` it was opened with. The view binds to the page object held here, and after set-up
 * the error text is the one property that notifies.
 */
#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/ViewMediatorBase.h"

class LinkOpener;
class SelectedScheduleModel;
class ServiceConfigUtil;
class UserModel;

/// Shows the portal page that its `WebViewData` names, as a screen or as a tab.
class WebMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WebPage* page READ page CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool showActionbar READ showActionbar CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    WebMediator(MediatorContext& context, const UserModel& userModel, const SelectedScheduleModel& scheduleModel,
                const ServiceConfigUtil& config, const AppSettings& settings, LinkOpener& links);

    // The page is a member, so this pointer is good only as long as the mediator lives.
    WebPage* page() { return &_page; }
    QString title() const { return viewData<WebViewData>().title; }
    bool showActionbar() const { return viewData<WebViewData>().showActionbar; }

    void onHomeButton_clickHandler() override;

protected:
    void setViewOnce() override;

private:
    bool _isExternal(const QUrl& link) const;
    bool _onPage_locationChangingHandler(const QUrl& link);

    // Held by reference, as the link opener is, so they must outlive this mediator.
    const UserModel& _userModel;
    const SelectedScheduleModel& _scheduleModel;
    const ServiceConfigUtil& _config;
    LinkOpener& _links;
    // The constructor appends the configured fragments to these and then drops the empty entries.
    QStringList _externalFragments{"mailto", "vexo_portal/imagemanage/qvphotoload1.htx"};
    WebPage _page;
    QString _errorText;
};
