/*
 * Covers the two exchanges with the portal that move a visit: one fetches what the rep may choose
 * from, the other sends the choice. The sending halves pass the visit and the sender to the
 * service. The result halves trace the outcome and hand it to the selected schedule model, with
 * the visit taken from the result's own `extra`.
 */
#pragma once

#include "events/ServiceResponseEvent.h"
#include "events/TrackingEvent.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "services/remote/DravlinService.h"
#include "vos/RescheduleDataVO.h"

struct GetRescheduleDataCommand {
    DravlinService& service;
    const UserModel& userModel;
    void execute(const SchedulePtr& schedule) const { service.getRescheduleData(schedule, userModel.sender()); }
};

struct GetRescheduleDataResultCommand {
    EventBus& bus;
    SelectedScheduleModel& scheduleModel;

    void execute(const ServiceResult<RescheduleDataPtr>& result) const {
        TrackingEvent::step("Get Reschedule Data Result", result.data ? result.data->toString() : result.errorText())
            .raise(bus);
        // The last argument is true when the transport worked, so a refusal by the portal can be
        // told from a reply that never came.
        scheduleModel.getRescheduleDataLoaded(result.extra.schedule, result.data, result.errorText(),
                                              !result.transportFailed);
    }
};

struct SetRescheduleCommand {
    DravlinService& service;
    const UserModel& userModel;
    const SelectedScheduleModel& scheduleModel;

    // The visit is read from the selection at the moment of sending, so it has to be still
    // selected when this runs.
    void execute(const RescheduleSelections& selections) const {
        service.setReschedule(selections, scheduleModel.selectedSchedule(), userModel.sender());
    }
};

struct SetRescheduleResultCommand {
    EventBus& bus;
    SelectedScheduleModel& scheduleModel;
    SchedulesModel& schedulesModel;

    void execute(const ServiceResponseEvent::Text& result) const {
        TrackingEvent::step("Set Reschedule Result", result.errorText()).raise(bus);
        // A page or bytes in the reply's place may have come after the portal moved the visit: only a list says.
        const bool answered = result.answered && result.errorMessage != UNREADABLE_REPLY;
        // With `answered` set and UNREADABLE_REPLY as the message, the model is told false, the
        // same as when no reply came.
        scheduleModel.setRescheduleDateComplete(result.extra.schedule, result.errorText(), answered);
        // Also after a failure: it may have been only the reply that was lost.
        schedulesModel.getList();
    }
};
