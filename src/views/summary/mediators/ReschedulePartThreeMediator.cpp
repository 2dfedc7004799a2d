#include "views/summary/mediators/ReschedulePartThreeMediator.h"

#include "events/ModelUpdateEvent.h"
#include "utils/parsing/Field.h"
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
    const auto termsFailed = [this](const QString& text) { setErrorText("The terms could not be loaded.\n" + text); };
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_FAILED, termsFailed);
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_UNANSWERED, termsFailed);
    listenForVerdict(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE,
                     ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_FAILED, [this] { _moveToSummary(); });
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_UNANSWERED,
           [this](const QString& text) { _unanswered = text; });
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
    return schedule.rescheduleData != nullptr && !_unanswered;
}

/// The portal may have taken a send whose reply was lost. Only the visit as it is listed again can tell.
void ReschedulePartThreeMediator::_onList_reloadHandler() {
    if (!_unanswered)
        return;
    const QString text = *std::exchange(_unanswered, std::nullopt);
    if (const SchedulePtr visit = schedule(); visit && _showsWhatWasSent(*visit)) {
        scheduleModel.rescheduleTaken(visit);
        _moveToSummary();
    } else {
        showRefusal(text);
    }
}

bool ReschedulePartThreeMediator::_showsWhatWasSent(const ScheduleVO& schedule) const {
    const auto sent = viewData<RescheduleSelections>();
    if (sent.rescheduleType != SelectedScheduleModel::RESCHEDULE_SCHEDULE)
        return schedule.isConfirmed();
    // The portal labels a date on offer as the rep reads it, a weekday beside it or not; its code may be anything.
    const QStringList words = sent.selectedDate ? sent.selectedDate->label.split(' ') : QStringList();
    return std::ranges::any_of(words, [&](const QString& word) {
        const QDate date = Field(word).date().date();
        return date.isValid() && date == schedule.currentSchedule.date();
    });
}

void ReschedulePartThreeMediator::_moveToSummary() {
    stateModel.popAll(ViewTitles::SUMMARY_VIEW);
}
