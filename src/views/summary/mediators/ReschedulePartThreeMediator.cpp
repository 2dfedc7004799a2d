#include "views/summary/mediators/ReschedulePartThreeMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void ReschedulePartThreeMediator::accept() {
    const auto chosen = viewData<RescheduleSelections>();
    setErrorText({});
    send([&] {
        scheduleModel.setRescheduleDate(chosen.rescheduleType, chosen.selectedDate, chosen.selectedReason,
                                        chosen.comment);
    });
}

void ReschedulePartThreeMediator::onRegister() {
    VisitRequestMediator::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_COMPLETE, [this] { setView(); });
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_FAILED,
           [this](const QString& text) { setErrorText("The terms could not be loaded.\n" + text); });
    listenForVerdict(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE,
                     ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_FAILED, [this] { _moveToSummary(); });
    listen(ModelUpdateEvent::SCHEDULE_LIST_LOADING_COMPLETE, [this] { _onList_reloadHandler(); });
    listen(ModelUpdateEvent::SCHEDULE_LIST_LOADING_FAILED, [this] { _onList_reloadHandler(); });
}

void ReschedulePartThreeMediator::setViewOnce() {
    if (!schedule())
        return;
    // The visit keeps its chosen date until the portal takes it, as it may have while this screen was covered.
    if (viewData<RescheduleSelections>().selectedDate && !schedule()->selectedDate)
        _moveToSummary();
    else if (!schedule()->rescheduleData)
        scheduleModel.getRescheduleData();
}

void ReschedulePartThreeMediator::setView() {
    if (schedule() && schedule()->rescheduleData)
        _page.loadHtml(schedule()->rescheduleData->termsOfAcceptance);
}

bool ReschedulePartThreeMediator::isPrepared(const ScheduleVO& schedule) const {
    return schedule.rescheduleData != nullptr && !_refusal;
}

/// The reply may have been lost after the portal took the send, and the list that is reloaded after each send tells.
void ReschedulePartThreeMediator::showRefusal(const QString& text) {
    _refusal = text;
    emit changed();
}

void ReschedulePartThreeMediator::_onList_reloadHandler() {
    if (!_refusal)
        return;
    const QString refusal = *std::exchange(_refusal, std::nullopt);
    if (schedule() && !schedule()->isUnconfirmed())
        _moveToSummary();
    else
        VisitRequestMediator::showRefusal(refusal);
}

void ReschedulePartThreeMediator::_moveToSummary() {
    stateModel.popAll(ViewTitles::SUMMARY_VIEW);
}
