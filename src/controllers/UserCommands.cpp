#include "controllers/UserCommands.h"

#include "events/SetDataEvent.h"
#include "events/TrackingEvent.h"
#include "utils/AppVersion.h"
#include "vos/Properties.h"
#include "vos/ViewTitles.h"

void LoginCompleteCommand::execute(const ServiceResult<UserPtr>& result) const {
    TrackingEvent::step("Login Result", result.toString(ServiceResponseEvent::LOGIN_RESULT)).raise(bus);
    if (_isClearDue()) {
        bus.dispatch(SetDataEvent::CLEAR_DATA);
        // A countdown over the sign-in counted down to this very clear, and would stand still over it.
        if (stateModel.currentView() == ViewTitles::CONFIRM_CLEAR_DATA_VIEW)
            stateModel.moveBackView();
    }

    if (result.data && userModel.selectedUser())
        _signIn(*result.data);
    else
        userModel.loginComplete(nullptr, result.errorText().isEmpty() ? UserModel::NO_USER_ERROR : result.errorText(),
                                !result.transportFailed);
}

bool LoginCompleteCommand::_isClearDue() const {
    // The rep was given time to finish, and the clear comes when it is up.
    if (stateModel.requestExtension)
        return false;

    const Read<QVariant> lastCleared = properties.read(Properties::LAST_DATE_CLEARED);
    // A read that failed is no reason to throw the rep's work away.
    if (lastCleared.failed)
        return false;

    const qint64 time = lastCleared.toLongLong();
    const QDateTime now = clock.now();
    return time == 0 || (QDateTime::fromMSecsSinceEpoch(time).date() != now.date() &&
                         now.time().hour() >= ApplicationStateModel::CLEAR_HOUR);
}

void LoginCompleteCommand::_signIn(const UserVO& reply) const {
    const UserPtr user = userModel.selectedUser();
    user->repControlId = reply.repControlId;
    user->providerId = reply.providerId;
    user->mobileTermsAccepted = reply.mobileTermsAccepted;
    user->userSecurityLevel = reply.userSecurityLevel;
    user->userControlId = reply.userControlId;
    user->appDownloadLocation = reply.appDownloadLocation;
    user->appVersion = reply.appVersion;
    userModel.UPDATE_URL = reply.appDownloadLocation;

    if (!AppVersion::isAtLeast(stateModel.APP_VERSION, reply.appVersion)) {
        userModel.loginComplete(nullptr, UserModel::BAD_VERSION_ERROR);
        return;
    }
    if (!userModel.replacesAnotherRep(*user)) {
        _admit(user);
        return;
    }
    // Work of the last rep's that is on its way ends first, so that its verdict is kept with its visit: cut off, the
    // portal would have it and the device would not know, and send it again.
    userModel.waitForLastRepsWork();
    service.whenWorkSent(&timerModel, [command = *this, user] {
        command.bus.dispatch(SetDataEvent::FORGET_VISITS);
        command._admit(user);
    });
}

void LoginCompleteCommand::_admit(const UserPtr& user) const {
    userModel.loginComplete(user);

    const bool acceptedHere = properties.read(Properties::MOBILE_TERMS_AND_CONDITIONS_ACCEPTED).toLongLong() != 0;
    stateModel.moveToView(user->mobileTermsAccepted && acceptedHere ? ViewTitles::MAIN_MENU_VIEW
                                                                    : ViewTitles::MOBILE_TERMS_AND_CONDITIONS_VIEW);
}

void UpdateMobileTermsCompleteCommand::execute(const ServiceResponseEvent::Done& result) const {
    // Should this not be stored, the rep is merely asked again at the next sign-in.
    if (result.data)
        std::ignore =
            properties.write(Properties::MOBILE_TERMS_AND_CONDITIONS_ACCEPTED, clock.now().toMSecsSinceEpoch());

    userModel.acceptMobileTermsAndConditionsComplete(result.data, result.errorText(), result.answered);
    TrackingEvent::step("Update Mobile Terms Result", result.toString(ServiceResponseEvent::UPDATE_MOBILE_TERMS_RESULT))
        .raise(bus);
}
