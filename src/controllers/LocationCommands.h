#pragma once

#include "events/ServiceResponseEvent.h"
#include "models/ApplicationStateModel.h"
#include "services/remote/GeolocationService.h"

struct StartPollingForLocationCommand {
    GeolocationService& service;
    void execute() const { service.startPolling(); }
};

struct StopPollingForLocationCommand {
    GeolocationService& service;
    void execute() const { service.stopPolling(); }
};

struct LocationStatusResponseCommand {
    ApplicationStateModel& stateModel;
    void execute(const Position& position) const { stateModel.setLocation(position.latitude, position.longitude); }
};

/// A screen asks about location access when it is shown; a change does not interrupt the rep in the middle of one.
struct GeolocationStatusResultCommand {
    void execute() const {}
};
