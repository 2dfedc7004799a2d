/*
 * Holds the visit that the rep has selected, asks for its details and reschedule data over the
 * event bus, and applies each result to the schedule that it names, which may no longer be the
 * selected one. A new date or a confirmation is remembered from the moment it is sent until its
 * outcome is known. A reply settles it at once; when no reply came, the entry waits for a portal
 * list asked for later, and what that list shows decides between taken, refused and unknown.
 */
#include "models/SelectedScheduleModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/RequestDataEvent.h"
#include "events/SetDataEvent.h"
#include "models/schedules/ScheduleStore.h"
#include "utils/parsing/Field.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

namespace {

/// A date as the portal writes one in a code or a label: its own month/day/year, or year first with or without dashes.
std::optional<QDate> readDate(const QString& text) {
    if (const QDateTime written = Field(text).date(); written.isValid())
        return written.date();
    // The whole text has to match a pattern, so "2024-03-05" is read but "2024-03-05," is not.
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
    // Words are tried from the left and the first that reads as a date wins: "Visit on 2024-03-05"
    // gives 5 March. A date with spaces inside it is split apart and is not put together again.
    for (const QString& word : choice.label.split(' ', Qt::SkipEmptyParts)) {
        if (const auto written = readDate(word))
            return written;
    }
    return std::nullopt;
}

} // namespace

// Null drops the selection. The loading state is compared before and after the switch, so its
// event goes out only when it differs, and the store catches the schedule up before any listener
// is handed it.
void SelectedScheduleModel::setSelectedSchedule(const SchedulePtr& schedule) {
    const bool wasLoading = loading();
    _selectedSchedule = schedule;
    if (schedule)
        _store.catchUp(schedule);

    if (loading() != wasLoading)
        _announceLoading();
    _bus.dispatch(SetDataEvent::SET_SELECTED_SCHEDULE, schedule);
    _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, schedule);
}

// The flag is set and its old value tested in one step, so a second call while the details are on
// their way sends no second request. It is lowered again in `selectedScheduleLoaded`.
void SelectedScheduleModel::loadSelectedSchedule() {
    if (!_selectedSchedule)
        return;
    _selectedSchedule->queuedForLoading = false;
    if (!std::exchange(_selectedSchedule->loading, true))
        _request(RequestDataEvent::GET_SCHEDULE_DETAILS, _selectedSchedule);
}

// The flag and the request are cleared first, since the events that follow report the loading
// state. For a visit that is no longer selected, the selection stays as it is.
void SelectedScheduleModel::selectedScheduleLoaded(const SchedulePtr& schedule, const QString& error) {
    schedule->loading = false;
    _endRequest(schedule);
    if (schedule == _selectedSchedule) {
        // What counts is whether there are details, not whether there was an error: a failed
        // reload keeps the visit selected if it still has details, and one without any is
        // deselected.
        setSelectedSchedule(schedule->details ? schedule : nullptr);
        _announceLoad(schedule, error);
    }
    _bus.dispatch(ModelUpdateEvent::SCHEDULE_DETAILS_LOAD_END, {schedule, error});
}

void SelectedScheduleModel::localLoadSelectedSchedule() {
    if (_selectedSchedule)
        _bus.dispatch(RequestDataEvent::GET_LOCAL_SCHEDULE_DATA, _selectedSchedule);
}

void SelectedScheduleModel::handleTeamMembers(const ScheduleVO& schedule, const ScheduleDetailsVO& details) {
    for (const TeamMemberPtr& member : details.teamMembers)
        handleTeamMember(schedule, *member);
}

void SelectedScheduleModel::handleTeamMember(const ScheduleVO& schedule, TeamMemberVO& member) {
    // Minutes stored on the device win over those that came with the details: 45 stored and 30
    // received gives 45, and with nothing stored the 30 stay.
    member.timeWorked = _store.storedMinutes(schedule, member).value_or(member.timeWorked);
}

bool SelectedScheduleModel::saveSchedule(const SchedulePtr& schedule) {
    return _store.save(schedule);
}

void SelectedScheduleModel::closeSchedule() {
    if (!_selectedSchedule)
        return;
    // Sent while the visit is still selected, so handlers of the deletion run before those of the
    // deselection.
    _bus.dispatch(SetDataEvent::DELETE_ALL_RECORDS, _selectedSchedule);
    setSelectedSchedule(nullptr);
}

// Sends no events. With the reschedules forgotten, a later list no longer settles any of them.
void SelectedScheduleModel::clearData() {
    _selectedSchedule = nullptr;
    _awaited.clear();
    _sendingPayroll.clear();
    _reschedules.clear();
}

void SelectedScheduleModel::getRescheduleData() {
    _request(RequestDataEvent::GET_RESCHEDULE_DATA, _selectedSchedule);
}

void SelectedScheduleModel::getRescheduleDataLoaded(const SchedulePtr& schedule, const RescheduleDataPtr& data,
                                                    const QString& error, bool answered) {
    // Replaced on failure too, so data from an earlier request does not outlive a failed one.
    schedule->rescheduleData = data;
    if (error.isEmpty())
        _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_COMPLETE, data);
    else if (answered)
        _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_FAILED, error);
    else
        _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_UNANSWERED, error);
}

void SelectedScheduleModel::setRescheduleDate(const QString& rescheduleType, const std::optional<LabelValueVO>& date,
                                              const std::optional<LabelValueVO>& reason, const QString& comment,
                                              Showing from) {
    if (!_selectedSchedule)
        return;
    const RescheduleSelections sent{rescheduleType, date, reason, comment};
    // One entry for each visit: a second attempt replaces the first, so a later list is held
    // against the latest choice only. It is entered before sending, so that the reply can find it.
    _reschedules.removeIf([&](const Reschedule& known) { return known.schedule == _selectedSchedule; });
    _reschedules << Reschedule{_selectedSchedule, sent};
    _send(SendStep::Reschedule, from, SetDataEvent::SET_RESCHEDULE, sent);
}

void SelectedScheduleModel::setRescheduleDateComplete(const SchedulePtr& schedule, const QString& error,
                                                      bool answered) {
    const auto sent = std::ranges::find(_reschedules, schedule, &Reschedule::schedule);
    // Without a reply the entry stays, with its error text and the number of lists asked for so
    // far. Any answer, good or bad, removes it.
    if (!answered && sent != _reschedules.end()) {
        sent->lost = error;
        sent->listsAskedBefore = _listsAsked;
    } else if (sent != _reschedules.end()) {
        _reschedules.erase(sent);
    }

    if (error.isEmpty())
        rescheduleTaken(schedule);
    // An unanswered send is left unsettled here; `portalListLoaded` gives its verdict.
    if (answered)
        _settle(schedule, SendStep::Reschedule, error.isEmpty() ? SendVerdict::Taken : SendVerdict::Refused, error);
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_SCHEDULE_CHANGE, schedule);
    if (schedule != _selectedSchedule)
        return;

    _announceLoad(schedule, error);
    if (error.isEmpty())
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE, schedule);
    else if (answered)
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_FAILED, error);
}

void SelectedScheduleModel::rescheduleTaken(const SchedulePtr& schedule) {
    schedule->selectedDate.reset();
    schedule->selectedReason.reset();
    schedule->comment.clear();
}

void SelectedScheduleModel::portalListLoaded(const std::optional<ScheduleList>& listed, quint64 asked) {
    // A copy, because entries are removed inside the loop while their contents are still being
    // read.
    const QList<Reschedule> lost = _reschedules;
    for (const auto& [schedule, sent, text, listsAskedBefore] : lost) {
        // No text means that no reply has been reported lost. A list asked for before the loss may
        // show the state before the send: if 4 had been asked for by then, list 4 is passed over
        // and list 5 decides.
        if (!text || asked <= listsAskedBefore)
            continue;
        // Removed whatever the verdict, so one list settles it, even as unknown.
        _reschedules.removeIf([&](const Reschedule& known) { return known.schedule == schedule; });
        // A move can take the visit off the rep's list, and a list that failed shows nothing either way.
        const std::optional<bool> shows =
            listed && listed->contains(schedule) ? _showsWhatWasSent(*schedule, sent) : std::nullopt;
        if (shows && *shows) {
            rescheduleTaken(schedule);
            _settle(schedule, SendStep::Reschedule, SendVerdict::Taken, *text);
        } else if (shows) {
            _settle(schedule, SendStep::Reschedule, SendVerdict::Refused, *text);
        } else {
            const bool confirm = sent.rescheduleType != RESCHEDULE_SCHEDULE;
            _settle(schedule, SendStep::Reschedule, SendVerdict::Unknown,
                    *text + '\n' + (confirm ? CONFIRM_UNKNOWN : MOVE_UNKNOWN));
        }
    }
}

std::optional<bool> SelectedScheduleModel::_showsWhatWasSent(const ScheduleVO& schedule,
                                                             const RescheduleSelections& sent) {
    if (sent.rescheduleType != RESCHEDULE_SCHEDULE)
        return schedule.isConfirmed();
    const std::optional<QDate> day = sent.selectedDate ? dayOf(*sent.selectedDate) : std::nullopt;
    if (!day)
        return std::nullopt;
    // Only the day is compared: a move to 5 March counts as taken whatever the hour of the visit,
    // and a visit still on 4 March counts as refused.
    return *day == schedule.currentSchedule.date();
}

void SelectedScheduleModel::_markSent(SendStep step, Showing from) {
    _selectedSchedule->sends.sent(step, from);
    _bus.dispatch(ModelUpdateEvent::SEND_CHANGE, step);
}

// Steps without a mark, and marks that already have the value, succeed without a write. False
// means that the store could not save it.
bool SelectedScheduleModel::_setSendingMark(const SchedulePtr& schedule, SendStep step, bool sending) {
    bool ScheduleState::*const mark = ScheduleState::sendingMark(step);
    return !mark || (*schedule).*mark == sending ||
           _store.save(schedule, [mark, sending](ScheduleVO& visit) { visit.*mark = sending; });
}

void SelectedScheduleModel::_settle(const SchedulePtr& schedule, SendStep step, SendVerdict::Outcome outcome,
                                    const QString& text) {
    schedule->sends.settle(step, outcome, text);
    _bus.dispatch(ModelUpdateEvent::SEND_CHANGE, step);
}

void SelectedScheduleModel::_settleFailure(const SchedulePtr& schedule, SendStep step, const QString& text,
                                           bool answered) {
    if (answered) {
        // A mark left behind only has the step told as not known after a restart, which is too careful, not wrong.
        [[maybe_unused]] const bool unmarked = _setSendingMark(schedule, step, false);
        _settle(schedule, step, SendVerdict::Refused, text);
    } else {
        // The stored mark is left set, so the step stays in doubt after a restart as well.
        _settle(schedule, step, SendVerdict::Unknown, text + '\n' + STEP_UNKNOWN);
    }
}

void SelectedScheduleModel::_endRequest(const SchedulePtr& schedule) {
    // Takes out a single entry, so another request for the same visit is still awaited.
    _awaited.removeOne(schedule);
    _announce(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, loading());
}

void SelectedScheduleModel::_announceLoading() {
    _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, loading());
}

// The failure event carries only the text and no visit, so callers use this for the selected
// schedule alone.
void SelectedScheduleModel::_announceLoad(const SchedulePtr& schedule, const QString& error) {
    if (error.isEmpty())
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_COMPLETE, schedule);
    else
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_FAILED, error);
}
