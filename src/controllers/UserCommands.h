/*
 * Holds the sending and completing halves of two exchanges: the sign-in and the acceptance of the
 * mobile terms. A completed sign-in first clears the data if that is due, then checks the app's
 * version, and admits the rep last.
 */
#pragma once

#include "events/ServiceResponseEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"
#include "models/UserModel.h"
#include "services/local/PropertiesDatabase.h"
#include "services/remote/DravlinService.h"

struct LoginCommand {
    DravlinService& service;
    void execute(const UserPtr& user) const { service.login(user->email, user->password); }
};

/// Starts a new working day when one is due, keeps out an app that is too old, and opens the next screen.
struct LoginCompleteCommand {
    EventBus& bus;
    const Clock& clock;
    DravlinService& service;
    UserModel& userModel;
    ApplicationStateModel& stateModel;
    TimerModel& timerModel;
    PropertiesDatabase& properties;

    void execute(const ServiceResult<UserPtr>& result) const;

private:
    // False if the last clear was made today, or if it was made yesterday and CLEAR_HOUR has not
    // yet come.
    bool _isClearDue() const;
    // Copies the reply's fields onto the selected user, so one must be selected. A change of rep
    // puts off `_admit` until work under way has been sent.
    void _signIn(const UserVO& reply) const;
    void _admit(const UserPtr& user) const;
};

struct UpdateMobileTermsCommand {
    DravlinService& service;
    const UserModel& userModel;
    void execute() const { service.updateMobileTerms(userModel.sender(), true); }
};

struct UpdateMobileTermsCompleteCommand {
    EventBus& bus;
    const Clock& clock;
    UserModel& userModel;
    PropertiesDatabase& properties;

    void execute(const ServiceResponseEvent::Done& result) const;
};
