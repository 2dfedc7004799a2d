#pragma once

#include "views/device/WebPage.h"
#include "views/mediators/ViewMediatorBase.h"

class Clock;
class Dialogs;
class LinkOpener;
class ServiceConfigUtil;
class Timer;
class UserModel;

/// Shows the portal's terms, which can be accepted once they have been loaded.
class MobileTermsAndConditionsMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(WebPage* page READ page CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    MobileTermsAndConditionsMediator(MediatorContext& context, UserModel& userModel, const ServiceConfigUtil& config,
                                     Clock& clock, Dialogs& dialogs, LinkOpener& links);
    ~MobileTermsAndConditionsMediator() override;

    WebPage* page() { return &_page; }
    bool isBusy() const;
    bool canAccept() const;

    Q_INVOKABLE void accept();

protected:
    void onRegister() override;
    void setViewOnce() override;

private:
    void _onPage_statusChangeHandler();
    void _onTerms_completeHandler(bool accepted);

    UserModel& _userModel;
    const ServiceConfigUtil& _config;
    Dialogs& _dialogs;
    LinkOpener& _links;
    WebPage _page;
    QUrl _address;
    /// The web engine would wait for a silent portal for as long as the rep does.
    std::unique_ptr<Timer> _pageTimer;
    QString _errorText;
    bool _pageLoaded = false;
    bool _answered = false;
};
