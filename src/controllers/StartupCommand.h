#pragma once

#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"
#include "models/UserModel.h"
#include "platform/DeviceInfo.h"
#include "platform/Dialogs.h"
#include "platform/Permissions.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/UserDatabase.h"

/// Brings the app from its wiring to its first screen, once the device has granted what it needs.
struct StartupCommand {
    static const QStringList ANDROID_PERMISSIONS;
    static constexpr QLatin1StringView PERMISSIONS_REFUSED{
        "You have disabled permissions necessary to run this application. "
        "Please allow the requested permissions to continue."};

    EventBus& bus;
    const DeviceInfo& device;
    Permissions& permissions;
    Dialogs& dialogs;
    const FileUtil& files;
    DatabaseConnection& database;
    UserDatabase& userDatabase;
    SchedulesDatabase& schedules;
    PropertiesDatabase& properties;
    UserModel& userModel;
    ApplicationStateModel& stateModel;
    TimerModel& timerModel;

    void execute() const;

private:
    void _checkAuthorizationStatus() const;
    /// Goes on with the next answer of the device, whoever asked for it.
    void _awaitAuthorizationStatus() const;
    void _isReady() const;
    void _openFirstScreen() const;
    /// Returns the user row as it was before a new version replaced the database.
    std::optional<UserVO> _setupDatabaseAndGetUser() const;
};

/// Asks the rep again for the permissions, at the rep's word. A start-up that waits for them hears the answer.
struct RequestPermissionsCommand {
    Permissions& permissions;

    void execute() const { permissions.requestAccess(StartupCommand::ANDROID_PERMISSIONS); }
};
