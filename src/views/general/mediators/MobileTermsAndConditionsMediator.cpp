/*
 * Loads the portal's terms, unlocks acceptance once the right page has arrived, and moves to the
 * main menu when the acceptance has been settled. Page loading runs from setViewOnce() through the
 * status handler, which drives the timeout and sets _pageLoaded. accept() only starts the sending:
 * its outcome comes back through the verdict listener set up in onRegister(), which either shows
 * an error and stays or finishes the screen.
 */
#include "views/general/mediators/MobileTermsAndConditionsMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/UserModel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "services/remote/PortalTransport.h"
#include "utils/ServiceConfigUtil.h"
#include "views/components/ExternalLinks.h"
#include "vos/ViewTitles.h"

MobileTermsAndConditionsMediator::MobileTermsAndConditionsMediator(MediatorContext& context, UserModel& userModel,
                                                                   const ServiceConfigUtil& config, Clock& clock,
                                                                   Dialogs& dialogs, LinkOpener& links)
    : ViewMediatorBase(context),
      _userModel(userModel),
      _config(config),
      _dialogs(dialogs),
      _links(links),
      _pageTimer(clock.createTimer()) {
    // A timeout is reported as a page failure, so it needs no state of its own.
    connect(_pageTimer.get(), &Timer::timeout, this, [this] { _page.report(WebPage::Failed); });
}

// Defined here because the header only forward-declares Timer, and destroying a unique_ptr needs
// the complete type.
MobileTermsAndConditionsMediator::~MobileTermsAndConditionsMediator() = default;

bool MobileTermsAndConditionsMediator::isBusy() const {
    return _userModel.loading() || _page.status() == WebPage::Loading;
}

// Besides the page, this waits for the model and for an acceptance still being sent, so the same
// answer is not given twice. After the answer, _answered keeps it false while the view changes.
bool MobileTermsAndConditionsMediator::canAccept() const {
    return _pageLoaded && !_userModel.loading() && !_userModel.sends().isSending(SendStep::Terms) && !_answered;
}

void MobileTermsAndConditionsMediator::accept() {
    _errorText.clear();
    _userModel.acceptMobileTermsAndConditions(showing());
}

void MobileTermsAndConditionsMediator::onRegister() {
    ViewMediatorBase::onRegister();
    // Both isBusy() and canAccept() depend on the model's loading state.
    listen(ModelUpdateEvent::SELECTED_USER_LOADING_CHANGE);
    // The acceptance may have been recorded while another screen covered this one.
    listenForVerdict([this] { return &_userModel.sends(); }, SendStep::Terms,
                     [this](const SendVerdict& verdict) {
                         // Only these two outcomes keep the rep here with a message. Any other one
                         // moves on, and the user record tells whether the acceptance was
                         // recorded; without a selected user it counts as not recorded.
                         if (verdict.outcome == SendVerdict::Refused || verdict.outcome == SendVerdict::Unknown)
                             _errorText = verdict.text;
                         else
                             _onTerms_completeHandler(_userModel.selectedUser() &&
                                                      _userModel.selectedUser()->mobileTermsAccepted);
                     });
}

void MobileTermsAndConditionsMediator::setViewOnce() {
    // Connected before load(), so that the first change to Loading already starts the timer.
    connect(&_page, &WebPage::statusChanged, this, &MobileTermsAndConditionsMediator::_onPage_statusChangeHandler);
    _page.setLinkFilter(ExternalLinks::keepingPages(_links, [this](const QString& text) {
        _errorText = text;
        emit changed();
    }));
    // Kept as a member because the status handler compares the page shown with it.
    _address = QUrl(_config.getHtmlUrl(ServiceConfigUtil::HTML_MOBILE_TERMS, _userModel.sender()));
    _page.load(_address);
}

void MobileTermsAndConditionsMediator::_onPage_statusChangeHandler() {
    // The time limit covers one load: each change to Loading starts it, and any other status stops
    // it.
    if (_page.status() == WebPage::Loading)
        _pageTimer->startOnce(PortalTransport::TIMEOUT);
    else
        _pageTimer->stop();
    // A redirection, as to a store's Wi-Fi sign-in, shows something else, which must not pass for the terms.
    const QUrl shown = _page.shown();
    // Only host and path count. Had "/terms?a=1" been asked for, "/terms?b=2" on the same host
    // would pass, but "/login" would not.
    const bool isElsewhere = shown.host() != _address.host() || shown.path() != _address.path();
    // Checked only until the terms have been seen once. Later pages may have another address
    // without taking the acceptance away.
    if (!_pageLoaded && _page.status() == WebPage::Complete && isElsewhere) {
        _page.report(WebPage::Failed);
        return;
    }
    // Once true it stays true, even if a later load fails.
    _pageLoaded = _pageLoaded || _page.status() == WebPage::Complete;
    emit changed();
}

void MobileTermsAndConditionsMediator::_onTerms_completeHandler(bool accepted) {
    _answered = true;
    // A portal that keeps refusing without a word must not keep the rep from working.
    if (!accepted)
        _dialogs.toast("Your acceptance was not recorded, so the terms will be shown again at your next sign-in.",
                       std::chrono::seconds(5));
    // Reached with or without a recorded acceptance; the toast is the only difference.
    stateModel.moveToView(ViewTitles::MAIN_MENU_VIEW);
}
