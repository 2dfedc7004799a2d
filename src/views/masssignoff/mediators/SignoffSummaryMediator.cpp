/*
 * Shows the payroll state of each visit in the mass signoff list, and leads to a visit's payroll
 * or on to the signoff form. The rows are set again at every attach, so a payroll confirmed in
 * between shows when the rep comes back.
 */
#include "views/masssignoff/mediators/SignoffSummaryMediator.h"

#include "views/renderers/ScheduleRow.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void SignoffSummaryMediator::openPayroll(int row) {
    const SchedulePtr* schedule = _schedules->at(row);
    if (!schedule)
        return;
    // The visit is selected and its stored work loaded before the move, so the payroll screen
    // finds it in place.
    _scheduleModel.setSelectedSchedule(*schedule);
    _scheduleModel.localLoadSelectedSchedule();
    stateModel.moveToView(ViewTitles::WO_PAYROLL_VIEW, PayrollViewData{ViewTitles::SIGNOFF_STORE_SUMMARY_VIEW});
}

void SignoffSummaryMediator::signoff() {
    stateModel.moveToView(ViewTitles::MASS_SIGNOFF_VIEW, _schedulesModel.massSignoffList());
}

void SignoffSummaryMediator::onHomeButton_clickHandler() {
    // A confirmed payroll leaves nothing beneath this screen.
    if (stateModel.viewStack().size() > 1)
        stateModel.moveBackView();
    else
        stateModel.popAll(ViewTitles::SCHEDULE_LIST_VIEW);
}

void SignoffSummaryMediator::setView() {
    _schedules->setItems(_schedulesModel.massSignoffList());
}

ListRow SignoffSummaryMediator::_describe(const SchedulePtr& schedule) {
    ListRow row = scheduleRow(*schedule);
    const bool complete = schedule->payrollConfirmed();
    row.decorator = complete ? "moneygreen" : "money";
    row.status = complete ? "Payroll complete" : "Payroll not complete";
    return row;
}
