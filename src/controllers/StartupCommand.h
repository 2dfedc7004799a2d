#pragma once

#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"
#include "models/UserModel.h"
#include "platform/DeviceInfo.h"
#include "platform/Dialogs.h"
#include "platform/Permissions.h"
#include "services/local/UserDatabase.h"

/// Brings the app from its wiring to its first screen, once the device has granted what it needs.
struct StartupCommand {
    EventBus& bus;
    const DeviceInfo& device;
    Permissions& permissions;
    Dialogs& dialogs;
    const FileUtil& files;
    DatabaseConnection& database;
    UserDatabase& userDatabase;
    UserModel& userModel;
    ApplicationStateModel& stateModel;
    TimerModel& timerModel;

    void execute() const;

private:
    void _checkAuthorizationStatus() const;
    void _isReady() const;
    void _openFirstScreen() const;
    /// Returns the user row as it was before a new version replaced the database.
    std::optional<UserVO> _setupDatabaseAndGetUser() const;
};
