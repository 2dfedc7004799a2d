#include "views/summary/mediators/ReschedulePartThreeMediator.h"

#include "events/ModelUpdateEvent.h"
#include "utils/parsing/Field.h"
#include "views/components/ExternalLinks.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

/// A date as the portal writes one in a code or a label: its own month/day/year, or year first with or without dashes.
std::optional<QDate> readDate(const QString& text) {
    if (const QDateTime written = Field(text).date(); written.isValid())
        return written.date();
    for (const QString format : {"yyyyMMdd", "yyyy-MM-dd"}) {
        if (const QDate date = QDate::fromString(text, format); date.isValid())
            return date;
    }
    return std::nullopt;
}

/// The day that a date on offer stands for. The portal moves the visit by the code, so that decides when it reads as
/// a date; the label's wording is the portal's to choose, and is only searched when the code is an opaque id.
std::optional<QDate> dayOf(const LabelValueVO& choice) {
    if (const auto coded = readDate(choice.data.trimmed()))
        return coded;
    for (const QString& word : choice.label.split(' ', Qt::SkipEmptyParts)) {
        if (const auto written = readDate(word))
            return written;
    }
    return std::nullopt;
}

} // namespace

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
    _page.setLinkFilter(ExternalLinks::keepingPages(_links, [this](const QString& text) { setErrorText(text); }));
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
    const std::optional<QDate> day = sent.selectedDate ? dayOf(*sent.selectedDate) : std::nullopt;
    return day && *day == schedule.currentSchedule.date();
}

void ReschedulePartThreeMediator::_moveToSummary() {
    stateModel.popAll(ViewTitles::SUMMARY_VIEW);
}
