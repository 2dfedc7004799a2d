/*
 * Shows the selected visit's date and names, and sends the user on by one of two ways: straight to
 * the terms to confirm the date, or to the screen where a new one is chosen.
 */
#include "views/summary/mediators/ReschedulePartOneMediator.h"

#include "models/SelectedScheduleModel.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void ReschedulePartOneMediator::confirm() {
    // Only the type is given; the date, reason and comment of the selections keep their defaults.
    stateModel.moveToView(ViewTitles::RESCHEDULE_PART_THREE_VIEW,
                          RescheduleSelections{SelectedScheduleModel::CONFIRM_SCHEDULE});
}

void ReschedulePartOneMediator::reschedule() {
    stateModel.moveToView(ViewTitles::RESCHEDULE_PART_TWO_VIEW);
}

void ReschedulePartOneMediator::setView() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    // Both flags are set before the early return, so that losing the selection turns both choices
    // off.
    _canConfirm = schedule != nullptr;
    _canReschedule = schedule && schedule->teamLead;
    if (!schedule)
        return;
    _currentSchedule = schedule->currentScheduleString;
    _projectId = QString::number(schedule->projectId);
    _storeName = schedule->storeName;
    _projectName = schedule->projectName;
}
