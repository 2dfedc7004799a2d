#include "views/general/mediators/MobileTermsAndConditionsMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/UserModel.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ViewTitles.h"

MobileTermsAndConditionsMediator::MobileTermsAndConditionsMediator(MediatorContext& context, UserModel& userModel,
                                                                   const ServiceConfigUtil& config)
    : ViewMediatorBase(context), _userModel(userModel), _config(config) {}

bool MobileTermsAndConditionsMediator::isBusy() const {
    return _userModel.loading() || _page.status() == WebPage::Loading;
}

bool MobileTermsAndConditionsMediator::canAccept() const {
    return _pageLoaded && !_userModel.loading() && !_accepted;
}

void MobileTermsAndConditionsMediator::accept() {
    _errorText.clear();
    _userModel.acceptMobileTermsAndConditions();
}

void MobileTermsAndConditionsMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_USER_LOADING_CHANGE);
    listen(ModelUpdateEvent::UPDATE_MOBILE_TERMS_AND_CONDITIONS_COMPLETE,
           &MobileTermsAndConditionsMediator::_onTerms_completeHandler);
    listen(ModelUpdateEvent::UPDATE_MOBILE_TERMS_AND_CONDITIONS_FAILED,
           [this](const QString& text) { _errorText = text; });
}

void MobileTermsAndConditionsMediator::setViewOnce() {
    connect(&_page, &WebPage::statusChanged, this, &MobileTermsAndConditionsMediator::_onPage_statusChangeHandler);
    _page.load(QUrl(_config.getHtmlUrl(ServiceConfigUtil::HTML_MOBILE_TERMS, _userModel.sender())));
}

void MobileTermsAndConditionsMediator::_onPage_statusChangeHandler() {
    _pageLoaded = _pageLoaded || _page.status() == WebPage::Complete;
    emit changed();
}

void MobileTermsAndConditionsMediator::_onTerms_completeHandler(bool accepted) {
    _accepted = accepted;
    if (accepted)
        stateModel.moveToView(ViewTitles::MAIN_MENU_VIEW);
    else
        _errorText = "Your acceptance was not recorded. Please try again.";
}
