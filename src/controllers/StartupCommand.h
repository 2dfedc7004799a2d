#pragma once

#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"
#include "platform/DeviceInfo.h"
#include "platform/Dialogs.h"
#include "platform/Permissions.h"

/// Brings the app from its wiring to its first screen, once the device has granted what it needs.
struct StartupCommand {
    EventBus& bus;
    const DeviceInfo& device;
    Permissions& permissions;
    Dialogs& dialogs;
    ApplicationStateModel& stateModel;
    TimerModel& timerModel;

    void execute() const;

private:
    void _checkAuthorizationStatus() const;
    void _isReady() const;
};
