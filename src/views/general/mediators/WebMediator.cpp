/*
 * Loads one portal page into a web pane and decides for each link whether the pane follows it or
 * it is opened outside. The address is built from the view data, the sender and the selected
 * visit. From then on the link filter is the way in: its outcome sets the error text and has the
 * view read it again.
 */
#include "views/general/mediators/WebMediator.h"

#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "utils/ServiceConfigUtil.h"
#include "views/components/ExternalLinks.h"
#include "vos/ViewTitles.h"

WebMediator::WebMediator(MediatorContext& context, const UserModel& userModel,
                         const SelectedScheduleModel& scheduleModel, const ServiceConfigUtil& config,
                         const AppSettings& settings, LinkOpener& links)
    : ViewMediatorBase(context), _userModel(userModel), _scheduleModel(scheduleModel), _config(config), _links(links) {
    _externalFragments << settings.externalLinkFragments;
    // A setting that was left blank would match every link.
    _externalFragments.removeAll(QString());
}

void WebMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::MAIN_MENU_VIEW);
}

void WebMediator::setViewOnce() {
    // Set before the load, so that no link of the page can come ahead of the filter.
    _page.setLinkFilter([this](const QUrl& link) { return _onPage_locationChangingHandler(link); });
    _page.load(
        QUrl(_config.getHtmlUrl(viewData<WebViewData>().url, _userModel.sender(), _scheduleModel.selectedSchedule())));
}

bool WebMediator::_isExternal(const QUrl& link) const {
    // The pane would drop any other kind without a word: it goes out, or is refused, instead.
    const QString location = link.toString();
    // Fragments are matched with case and anywhere in the address, the ending without case. So
    // "/Plan.PDF" goes out, while "/plan.pdf?id=1" passes the ending test and goes out only if
    // another test catches it.
    return !WebPage::canShow(link) || location.endsWith(".pdf", Qt::CaseInsensitive) ||
           std::ranges::any_of(_externalFragments, [&](const QString& part) { return location.contains(part); });
}

bool WebMediator::_onPage_locationChangingHandler(const QUrl& link) {
    const bool isExternal = _isExternal(link);
    // A link that stays in the pane clears the message that an earlier one left.
    _errorText = isExternal ? ExternalLinks::open(link, _links) : QString();
    emit changed();
    return isExternal;
}
