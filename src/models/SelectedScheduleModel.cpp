#include "models/SelectedScheduleModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/RequestDataEvent.h"
#include "events/SetDataEvent.h"
#include "models/schedules/ScheduleStore.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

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

void SelectedScheduleModel::loadSelectedSchedule() {
    if (!_selectedSchedule)
        return;
    _selectedSchedule->queuedForLoading = false;
    if (!std::exchange(_selectedSchedule->loading, true))
        _request(RequestDataEvent::GET_SCHEDULE_DETAILS, _selectedSchedule);
}

void SelectedScheduleModel::selectedScheduleLoaded(const SchedulePtr& schedule, const QString& error) {
    schedule->loading = false;
    _endRequest(schedule);
    if (schedule == _selectedSchedule) {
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
    member.timeWorked = _store.storedMinutes(schedule, member).value_or(member.timeWorked);
}

bool SelectedScheduleModel::saveSchedule(const SchedulePtr& schedule) {
    return _store.save(schedule);
}

void SelectedScheduleModel::closeSchedule() {
    if (!_selectedSchedule)
        return;
    _bus.dispatch(SetDataEvent::DELETE_ALL_RECORDS, _selectedSchedule);
    setSelectedSchedule(nullptr);
}

void SelectedScheduleModel::clearData() {
    _selectedSchedule = nullptr;
    _awaited.clear();
    _sendingPayroll.clear();
}

void SelectedScheduleModel::getRescheduleData() {
    _request(RequestDataEvent::GET_RESCHEDULE_DATA, _selectedSchedule);
}

void SelectedScheduleModel::getRescheduleDataLoaded(const SchedulePtr& schedule, const RescheduleDataPtr& data,
                                                    const QString& error, bool answered) {
    schedule->rescheduleData = data;
    if (error.isEmpty())
        _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_COMPLETE, data);
    else if (answered)
        _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_FAILED, error);
    else
        _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_UNANSWERED, error);
}

void SelectedScheduleModel::setRescheduleDate(const QString& rescheduleType, const std::optional<LabelValueVO>& date,
                                              const std::optional<LabelValueVO>& reason, const QString& comment) {
    _request(SetDataEvent::SET_RESCHEDULE, {rescheduleType, date, reason, comment});
}

void SelectedScheduleModel::setRescheduleDateComplete(const SchedulePtr& schedule, const QString& error,
                                                      bool answered) {
    if (error.isEmpty())
        rescheduleTaken(schedule);
    _conclude(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_SCHEDULE_CHANGE, schedule);
    if (schedule != _selectedSchedule)
        return;

    _announceLoad(schedule, error);
    if (error.isEmpty())
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE, schedule);
    else if (answered)
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_FAILED, error);
    else
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_SET_RESCHEDULE_UNANSWERED, error);
}

void SelectedScheduleModel::rescheduleTaken(const SchedulePtr& schedule) {
    schedule->selectedDate.reset();
    schedule->selectedReason.reset();
    schedule->comment.clear();
}

void SelectedScheduleModel::_endRequest(const SchedulePtr& schedule) {
    _awaited.removeOne(schedule);
    _announce(schedule, ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, loading());
}

void SelectedScheduleModel::_announceLoading() {
    _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, loading());
}

void SelectedScheduleModel::_announceLoad(const SchedulePtr& schedule, const QString& error) {
    if (error.isEmpty())
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_COMPLETE, schedule);
    else
        _bus.dispatch(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_FAILED, error);
}
