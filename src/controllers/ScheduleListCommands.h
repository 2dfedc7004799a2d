#pragma once

#include "events/ServiceResponseEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "services/remote/DravlinService.h"

/// Asks for one of the two lists.
template <auto send>
struct ListRequestCommand {
    DravlinService& service;
    const UserModel& userModel;
    const ApplicationStateModel& stateModel;

    void execute() const { (service.*send)(userModel.sender(), stateModel.latitude(), stateModel.longitude()); }
};

/// Turns a list's records into the visits' own objects, and reloads the selected visit when it is among them.
SchedulesModel::Schedules mergeListResult(const ServiceResponseEvent::Schedules& result, EventBus& bus,
                                          ScheduleStore& store, SelectedScheduleModel& scheduleModel);

/// The portal's list also settles a move whose reply was lost; the device's own list knows nothing of that.
template <auto complete, bool fromPortal>
struct ListResultCommand {
    EventBus& bus;
    ScheduleStore& store;
    SchedulesModel& schedulesModel;
    SelectedScheduleModel& scheduleModel;

    void execute(const ServiceResponseEvent::Schedules& result) const {
        const SchedulesModel::Schedules schedules = mergeListResult(result, bus, store, scheduleModel);
        (schedulesModel.*complete)(schedules, result.errorText());
        if constexpr (fromPortal)
            scheduleModel.portalListLoaded(schedules);
    }
};

using GetScheduleListCommand = ListRequestCommand<&DravlinService::getSchedules>;
using GetScheduleListCompleteCommand = ListResultCommand<&SchedulesModel::listComplete, true>;
using GetLocalScheduleListCommand = ListRequestCommand<&DravlinService::getLocalSchedules>;
using GetLocalScheduleListCompleteCommand = ListResultCommand<&SchedulesModel::listLocalComplete, false>;
