/*
 * Keeps the signed-in rep, carries a sign-in or an acceptance of the terms out to the bus and
 * takes in its outcome, and remembers the rep in the protected store. A request is noted in the
 * send log, raises the loading flag and is dispatched; its matching complete method lowers the
 * flag, updates the user, settles the verdict and then announces the result. What the request set
 * aside, such as the wish to be remembered, waits in members for that reply.
 */
#include "models/UserModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "platform/ProtectedStore.h"
#include "services/local/StoredObject.h"

namespace {

// Two users count as the same rep when both ids match; email and password play no part.
std::pair<int, int> idsOf(const UserVO& user) {
    return {user.repControlId, user.providerId};
}

} // namespace

void UserModel::setSelectedUser(const UserPtr& user) {
    _selectedUser = user;
    _bus.dispatch(ModelUpdateEvent::SELECTED_USER_CHANGE, user);
}

// False until a sign-in has succeeded. After ids 4 and 7, a user with 4 and 9 gives true.
// loginComplete overwrites _lastRep, so ask before calling it.
bool UserModel::replacesAnotherRep(const UserVO& user) const {
    return _lastRep && *_lastRep != idsOf(user);
}

void UserModel::loginUser(const QString& email, const QString& password, bool rememberMe, Showing from) {
    _sends.clear();
    _sends.sent(SendStep::SignIn, from);
    _setLoading(true);
    // Held until loginComplete, whose arguments do not carry it.
    _rememberMe = rememberMe;

    // A new object, so isRemembered, which compares pointers, is false during the sign-in even for
    // the remembered rep's email.
    const auto user = std::make_shared<UserVO>();
    user->email = email;
    user->password = password;
    setSelectedUser(user);
    _bus.dispatch(SetDataEvent::LOGIN_USER, user);
}

void UserModel::waitForLastRepsWork() {
    _waitingForWork = true;
    // The loading value is unchanged; the event is raised again so that listeners look at the new
    // waiting state.
    _bus.dispatch(ModelUpdateEvent::SELECTED_USER_LOADING_CHANGE, _loading);
}

void UserModel::loginComplete(const UserPtr& user, const QString& message, bool answered) {
    _waitingForWork = false;
    _setLoading(false);
    if (user) {
        _lastRep = idsOf(*user);
        loginHold.reset();
    }
    // A moment without network is no reason to make the rep type the password at every start.
    if (user || answered)
        setUserToPersistence(_rememberMe ? user : nullptr);
    setSelectedUser(user);
    _settle(SendStep::SignIn, user ? SendVerdict::Taken : SendVerdict::Refused, message);
    _bus.dispatch(user ? ModelUpdateEvent::LOGIN_COMPLETE : ModelUpdateEvent::LOGIN_FAILED, message);
}

void UserModel::acceptMobileTermsAndConditions(Showing from) {
    _sends.sent(SendStep::Terms, from);
    _termsSender = _selectedUser;
    _setLoading(true);
    _bus.dispatch(SetDataEvent::UPDATE_MOBILE_TERMS_OF_SERVICE);
}

void UserModel::acceptMobileTermsAndConditionsComplete(bool accepted, const QString& error, bool answered) {
    _setLoading(false);
    // Another rep may have signed in meanwhile.
    if (const UserPtr sender = std::exchange(_termsSender, nullptr); accepted && sender)
        sender->mobileTermsAccepted = true;

    // Refused without a word, it is taken all the same: the rep moves on, and is asked again at the next sign-in.
    if (error.isEmpty())
        _settle(SendStep::Terms, SendVerdict::Taken);
    else if (answered)
        _settle(SendStep::Terms, SendVerdict::Refused, error);
    else
        _settle(SendStep::Terms, SendVerdict::Unknown, error + '\n' + TERMS_UNKNOWN);
    if (error.isEmpty())
        _bus.dispatch(ModelUpdateEvent::UPDATE_MOBILE_TERMS_AND_CONDITIONS_COMPLETE, accepted);
    else
        _bus.dispatch(ModelUpdateEvent::UPDATE_MOBILE_TERMS_AND_CONDITIONS_FAILED, error);
}

void UserModel::getUserFromPersistence(std::function<void(const UserPtr&)> done) {
    _store.read(SELECTED_USER, this, [this, done = std::move(done)](const QByteArray& bytes) {
        // Set before `done` runs, and the same object is handed over: a caller that selects it
        // makes isRemembered true.
        _rememberedUser = StoredObject<UserVO>::read(bytes);
        done(_rememberedUser);
    });
}

void UserModel::setUserToPersistence(const UserPtr& user) {
    // Forgotten at once and set again when the write is reported as done, so a failed write leaves
    // isRemembered false.
    _rememberedUser = nullptr;
    if (!user) {
        _store.remove(SELECTED_USER);
        return;
    }
    _store.write(SELECTED_USER, StoredObject<UserVO>::write(*user), this, [this, user](bool written) {
        if (written)
            _rememberedUser = user;
    });
}

void UserModel::_settle(SendStep step, SendVerdict::Outcome outcome, const QString& text) {
    // The log comes first, because the event names the step and not its verdict.
    _sends.settle(step, outcome, text);
    _bus.dispatch(ModelUpdateEvent::SEND_CHANGE, step);
}

void UserModel::_setLoading(bool loading) {
    _loading = loading;
    _bus.dispatch(ModelUpdateEvent::SELECTED_USER_LOADING_CHANGE, loading);
}
