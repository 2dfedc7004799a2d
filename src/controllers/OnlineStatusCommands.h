/*
 * Starts and stops the polling for a connection and passes the reported status to the application
 * state, which holds it for the rest of the app.
 */
#pragma once

#include "models/ApplicationStateModel.h"
#include "services/remote/OnlineMonitorService.h"

struct StartPollingForOnlineStatusCommand {
    OnlineMonitorService& service;
    void execute() const { service.startPollingForConnection(); }
};

struct StopPollingForOnlineStatusCommand {
    OnlineMonitorService& service;
    void execute() const { service.stopPollingForConnection(); }
};

struct OnlineStatusResponseCommand {
    ApplicationStateModel& stateModel;
    void execute(bool online) const { stateModel.setOnlineStatus(online); }
};
