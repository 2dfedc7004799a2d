#pragma once

#include "events/ServiceResponseEvent.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "services/remote/DravlinService.h"

class SelectedFormModel;
class SelectedPlanogramModel;

struct GetScheduleDetailsCommand {
    DravlinService& service;
    const UserModel& userModel;
    void execute(const SchedulePtr& schedule) const { service.getScheduleDetails(schedule, userModel.sender()); }
};

/// Gives a visit its details with the rep's work laid onto them, and stores it for use offline.
struct GetScheduleDetailsCompleteCommand {
    EventBus& bus;
    ScheduleStore& store;
    SelectedScheduleModel& scheduleModel;
    const SelectedPlanogramModel& planogramModel;

    void execute(const ServiceResult<ScheduleDetailsPtr>& result) const;

private:
    void _attach(const SchedulePtr& schedule, const ScheduleDetailsPtr& details) const;
};

/// Lays the stored work onto a visit's planograms, forms and team.
struct GetLocalScheduleDataCommand {
    SelectedScheduleModel& scheduleModel;
    SelectedPlanogramModel& planogramModel;
    SelectedFormModel& formModel;

    void execute(const SchedulePtr& schedule) const;
};
