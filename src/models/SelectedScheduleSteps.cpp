// The steps that concern a visit as a whole: precall, components, check-in and payroll.

#include "events/ModelUpdateEvent.h"
#include "events/RequestDataEvent.h"
#include "events/SetDataEvent.h"
#include "models/SelectedScheduleModel.h"
#include "models/schedules/ScheduleStore.h"
#include "platform/Clock.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

void SelectedScheduleModel::getConfirmPrecallData() {
    _request(RequestDataEvent::GET_CONFIRM_PRECALL_DATA);
}

// The data goes onto the visit that the reply belongs to, which may no longer be the selected one.
// It is set before _conclude, so a handler of the event finds it there.
void SelectedScheduleModel::getConfirmPrecallDataComplete(const SchedulePtr& schedule, const PrecallDataPtr& data) {
    schedule->precallData = data;
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, schedule);
}

// Success and failure share one event and differ in what it carries: the visit when the data came,
// the text when it did not. The visit's precallData stays as it was.
void SelectedScheduleModel::getConfirmPrecallDataFailed(const SchedulePtr& schedule, const QString& text) {
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, text);
}

void SelectedScheduleModel::confirmPrecall(const QString& name, const QString& position, const QString& comments,
                                           Showing from) {
    // _send notes the step and its screen in the visit's log before the request goes out, so that
    // the reply has an entry to settle.
    _send(SendStep::Precall, from, SetDataEvent::CONFIRM_PRECALL, {name, position, comments});
}

void SelectedScheduleModel::confirmPrecallComplete(const SchedulePtr& schedule) {
    _completeStep(schedule, &ScheduleState::precallComplete,
                  ModelUpdateEvent::SELECTED_SCHEDULE_CONFIRM_PRECALL_COMPLETE, SendStep::Precall);
}

void SelectedScheduleModel::confirmPrecallFailed(const SchedulePtr& schedule, const QString& text, bool answered) {
    // The verdict is settled before the event goes out, so a screen that reacts to the event reads
    // the outcome and not a send still on its way. It is also kept when another visit is selected
    // by now and _conclude announces nothing.
    _settleFailure(schedule, SendStep::Precall, text, answered);
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CONFIRM_PRECALL_FAILED, text);
}

void SelectedScheduleModel::getConfirmShipmentData() {
    _request(RequestDataEvent::GET_CONFIRM_COMPONENTS_DATA);
}

void SelectedScheduleModel::getConfirmShipmentDataComplete(const SchedulePtr& schedule, const ComponentsDataPtr& data) {
    schedule->componentsData = data;
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, schedule);
}

void SelectedScheduleModel::getConfirmShipmentDataFailed(const SchedulePtr& schedule, const QString& text) {
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, text);
}

void SelectedScheduleModel::confirmShipment(Showing from) {
    _send(SendStep::Components, from, SetDataEvent::CONFIRM_COMPONENTS);
}

void SelectedScheduleModel::confirmShipmentComplete(const SchedulePtr& schedule) {
    _completeStep(schedule, &ScheduleState::shipPopKitComplete,
                  ModelUpdateEvent::SELECTED_SCHEDULE_CONFIRM_COMPONENTS_COMPLETE, SendStep::Components);
}

void SelectedScheduleModel::confirmShipmentFailed(const SchedulePtr& schedule, const QString& text, bool answered) {
    _settleFailure(schedule, SendStep::Components, text, answered);
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CONFIRM_COMPONENTS_FAILED, text);
}

void SelectedScheduleModel::confirmIvr(int teamSize, Showing from) {
    _send(SendStep::CheckIn, from, SetDataEvent::CONFIRM_IVR, teamSize);
}

void SelectedScheduleModel::confirmIvrComplete(const SchedulePtr& schedule) {
    _completeStep(schedule, &ScheduleState::ivrComplete, ModelUpdateEvent::SELECTED_SCHEDULE_CONFIRM_IVR_COMPLETE,
                  SendStep::CheckIn);
}

void SelectedScheduleModel::confirmIvrFailed(const SchedulePtr& schedule, const QString& text, bool answered) {
    _settleFailure(schedule, SendStep::CheckIn, text, answered);
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_CONFIRM_IVR_FAILED, text);
}

bool SelectedScheduleModel::skipPayroll(bool skip) {
    return _store.save(_selectedSchedule, [skip](ScheduleVO& schedule) { schedule.payrollSkipped = skip; });
}

int SelectedScheduleModel::saveTeamMember(const TeamMemberPtr& member) {
    // The order of the tests matters: both pointers are checked before they are dereferenced, and
    // timeWorked is read after the store has succeeded. A member with 450 minutes gives 450; no
    // selection, no member or a failed write gives -1, which 0 minutes cannot be mistaken for.
    return _selectedSchedule && member && _store.saveTeamMember(*_selectedSchedule, *member) ? member->timeWorked : -1;
}

bool SelectedScheduleModel::confirmPayroll(const QString& comments) {
    return _selectedSchedule && _store.saveWithTeam(_selectedSchedule, [&](ScheduleVO& schedule) {
        // Month first, each part padded with zeros, so the fifth of March begins with 03/05. The
        // day is the one on the device's clock when the rep confirms, not when the payroll is
        // sent.
        schedule.payrollSubmitDate = _clock.now().toString("MM/dd/yyyy");
        schedule.payrollComments = comments;
        schedule.payrollComplete = true;
        // Confirming takes back an earlier skip, so the row cannot say both.
        schedule.payrollSkipped = false;
        // A payroll confirmed anew has not been sent, whatever went before it.
        schedule.payrollSubmitted = false;
        schedule.readyForUpload = true;
    });
}

void SelectedScheduleModel::submitPayroll() {
    const SchedulePtr schedule = _selectedSchedule;
    // Payroll has its own list because _awaited holds a visit for any kind of request: a details
    // load in flight must not block the payroll.
    if (!schedule || _sendingPayroll.contains(schedule))
        return;

    if (schedule->payrollSubmitted) {
        // Dispatched directly and not through _conclude, since no request was made and there is no
        // wait to end.
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_PAYROLL_UPLOAD_COMPLETE, schedule);
        return;
    }
    // Listed before the request goes out. A second call made by a handler during the dispatch then
    // returns early, and a reply that came within it would find the entry to remove; added
    // afterwards, the entry would stay and block later submissions.
    _sendingPayroll << schedule;
    _request(SetDataEvent::SUBMIT_PAYROLL, schedule);
}

void SelectedScheduleModel::submitPayrollComplete(const SchedulePtr& schedule) {
    // Taken off the list before anything is announced.
    _sendingPayroll.removeOne(schedule);
    _completeStep(schedule, &ScheduleState::payrollSubmitted,
                  ModelUpdateEvent::SELECTED_SCHEDULE_PAYROLL_UPLOAD_COMPLETE);
}

void SelectedScheduleModel::submitPayrollFailed(const SchedulePtr& schedule, const QString& text, bool answered) {
    _sendingPayroll.removeOne(schedule);
    // This event goes out whichever visit is selected, unlike the failure below. payrollSubmitted
    // stays false in either case, so a later submitPayroll sends the payroll again.
    if (!answered)
        _bus.dispatch(ModelUpdateEvent::UPLOAD_PART_UNANSWERED);
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_PAYROLL_UPLOAD_FAILED, text);
}

// The shared end of each step that the portal has taken: `step` names the flag to set on the
// visit. Payroll passes no `send`, so it clears no mark and settles no verdict.
void SelectedScheduleModel::_completeStep(const SchedulePtr& schedule, bool ScheduleState::*step,
                                          EventType<SchedulePtr> type, std::optional<SendStep> send) {
    // The portal has it, so it is done even if that cannot be stored just now: a failure would have it sent twice.
    // Nor is it on its way any longer, and both go in one write; a failed one leaves both so for the next to store.
    (*schedule).*step = true;
    // The mark is null for a step without one on the row, and then there is nothing to clear.
    if (bool ScheduleState::*const mark = send ? ScheduleState::sendingMark(*send) : nullptr)
        (*schedule).*mark = false;
    const bool stored = _store.save(schedule);
    if (!stored)
        _bus.dispatch(ModelUpdateEvent::UPLOAD_MARK_NOT_STORED);
    // Unstored tells the screen that the portal has the step but the device could not note it. The
    // completion event below is the same in both cases.
    if (send)
        _settle(schedule, *send, stored ? SendVerdict::Taken : SendVerdict::Unstored);
    _conclude(schedule, type, schedule);
}
