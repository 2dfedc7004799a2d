/*
 * Fetches the terms if the visit lacks them, shows them in the page, and on acceptance sends the
 * selections that came as the screen's data. The fetched data is kept on the visit, so terms
 * loaded for the date screen are used again here. A completed fetch runs setView(), and the
 * portal's verdict on the request leads back to the summary.
 */
#include "views/summary/mediators/ReschedulePartThreeMediator.h"

#include "events/ModelUpdateEvent.h"
#include "views/components/ExternalLinks.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void ReschedulePartThreeMediator::accept() {
    const auto chosen = viewData<RescheduleSelections>();
    setErrorText({});
    // The lambda refers to the local selections, so it must run before accept() returns.
    send([&] {
        scheduleModel.setRescheduleDate(chosen.rescheduleType, chosen.selectedDate, chosen.selectedReason,
                                        chosen.comment, showing());
    });
}

void ReschedulePartThreeMediator::onRegister() {
    VisitRequestMediator::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_COMPLETE, [this] { setView(); });
    const auto termsFailed = [this](const QString& text) { setErrorText("The terms could not be loaded.\n" + text); };
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_FAILED, termsFailed);
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_UNANSWERED, termsFailed);
    listenForVerdict([this] { _moveToSummary(); });
}

void ReschedulePartThreeMediator::setViewOnce() {
    _page.setLinkFilter(ExternalLinks::keepingPages(_links, [this](const QString& text) { setErrorText(text); }));
    // No fetch is started while a request is being sent, nor when the terms are there already.
    // Confirming from the first screen can arrive here without them.
    if (schedule() && !schedule()->rescheduleData && !sending())
        scheduleModel.getRescheduleData();
}

void ReschedulePartThreeMediator::setView() {
    // Until the terms are there the page is left alone; the completion event calls this again.
    if (schedule() && schedule()->rescheduleData)
        _page.loadHtml(schedule()->rescheduleData->termsOfAcceptance);
}

bool ReschedulePartThreeMediator::isPrepared(const ScheduleVO& schedule) const {
    return schedule.rescheduleData != nullptr;
}

void ReschedulePartThreeMediator::_moveToSummary() {
    stateModel.popAll(ViewTitles::SUMMARY_VIEW);
}
