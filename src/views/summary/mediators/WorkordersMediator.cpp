/*
 * Shows the steps of a work order and lets the rep move through them to the upload. setView()
 * derives the menu, the visit's facts and the payroll switch together from the selected schedule,
 * and runs again whenever the schedule or a send changes. The readiness questions are not stored
 * but asked of the schedule's summary on each read.
 */
#include "views/summary/mediators/WorkordersMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/SelectedScheduleModel.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

ListRow rowOf(const WorkorderMenuItem& step) {
    // The key is the view that the step leads to, the same value that openStep() moves to.
    return {.key = step.gotoValue,
            .label = step.label,
            .message = step.message,
            .decorator = step.icon,
            .enabled = step.enabled,
            .ownWords = true};
}

} // namespace

WorkordersMediator::WorkordersMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel,
                                       const Clock& clock)
    : ViewMediatorBase(context),
      _scheduleModel(scheduleModel),
      _clock(clock),
      _steps(new RowList<WorkorderMenuItem>(this, rowOf)) {}

bool WorkordersMediator::payrollSkipped() const {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    return schedule && schedule->payrollSkipped;
}

bool WorkordersMediator::completeEnabled() const {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    // A schedule without a summary is not ready, which keeps the upload closed.
    return schedule && schedule->summary && schedule->summary->readyForUpload();
}

bool WorkordersMediator::awaitsSignoff() const {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    return schedule && schedule->summary && schedule->summary->readyForSignoff();
}

void WorkordersMediator::openStep(int row) {
    // A disabled step stays in the list, so a tap on it has to be refused here.
    if (const WorkorderMenuItem* step = _steps->at(row); step && step->enabled)
        stateModel.moveToView(step->gotoValue);
}

void WorkordersMediator::skipPayroll(bool skip) {
    _errorText = _scheduleModel.skipPayroll(skip) ? QString() : SelectedScheduleModel::NOT_STORED_ERROR;
    // The menu depends on the schedule, so it is rebuilt before the signal makes the bindings read
    // it.
    setView();
    emit changed();
}

void WorkordersMediator::complete() {
    // Asked again here, so that the upload is not reached by a call made while the visit is not
    // ready.
    if (completeEnabled())
        stateModel.moveToView(ViewTitles::UPLOADING_VIEW);
}

void WorkordersMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, &WorkordersMediator::setView);
    // A step that the rep left while it was on its way may be taken while the menu is shown.
    listen(ModelUpdateEvent::SEND_CHANGE, &WorkordersMediator::setView);
}

void WorkordersMediator::setView() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    // Leaves the last menu and facts in place rather than showing an empty one.
    if (!schedule || !schedule->details)
        return;
    const StepMenu menu(*schedule, _clock.now().date());
    _visit = VisitFacts::of(*schedule);
    _steps->setItems(menu.items());
    _payrollEnabled = menu.payrollEnabled();
}
