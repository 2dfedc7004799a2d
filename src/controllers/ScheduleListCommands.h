#pragma once

#include "events/ServiceResponseEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "services/remote/DravlinService.h"

/// Asks for the list of the visits near the device.
struct GetLocalScheduleListCommand {
    DravlinService& service;
    const UserModel& userModel;
    const ApplicationStateModel& stateModel;

    void execute() const {
        service.getLocalSchedules(userModel.sender(), stateModel.latitude(), stateModel.longitude());
    }
};

/// Asks for the portal's list, numbered so that its reply tells which moves were sent before it was asked for.
struct GetScheduleListCommand {
    DravlinService& service;
    const UserModel& userModel;
    const ApplicationStateModel& stateModel;
    SelectedScheduleModel& scheduleModel;

    void execute() const {
        service.getSchedules(userModel.sender(), stateModel.latitude(), stateModel.longitude(),
                             scheduleModel.portalListAsked());
    }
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
            scheduleModel.portalListLoaded(schedules, result.extra.number);
    }
};

using GetScheduleListCompleteCommand = ListResultCommand<&SchedulesModel::listComplete, true>;
using GetLocalScheduleListCompleteCommand = ListResultCommand<&SchedulesModel::listLocalComplete, false>;
