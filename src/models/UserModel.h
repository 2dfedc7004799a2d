#pragma once

#include "framework/EventBus.h"
#include "vos/SendLog.h"
#include "vos/UserVO.h"

class ProtectedStore;

struct LoginEntries {
    QString email;
    QString password;
    bool rememberMe = false;
};

/// The rep, from whom every request takes its ids.
class UserModel : private QObject {
public:
    static constexpr QLatin1StringView BAD_VERSION_ERROR{
        "Application version is out of date. Please update your application."};
    static constexpr QLatin1StringView NO_USER_ERROR{"No User Found."};
    /// What a rep is told of an acceptance that may have reached the portal, after the transport's own words.
    static constexpr QLatin1StringView TERMS_UNKNOWN{
        "No reply came, so the portal may have recorded your acceptance all the same. Accepting again does no harm."};
    /// The remembered rep's key in the protected store.
    static constexpr QLatin1StringView SELECTED_USER{"selectedUser"};

    UserModel(EventBus& bus, ProtectedStore& store) : _bus(bus), _store(store) {}

    /// Where the portal last said that the app can be downloaded.
    QString UPDATE_URL;
    /// What was typed on a login screen that another screen covered. A successful sign-in drops it.
    std::optional<LoginEntries> loginHold;

    /// None until one is remembered or signs in, and after a failed sign-in.
    UserPtr selectedUser() const { return _selectedUser; }
    void setSelectedUser(const UserPtr& user);
    /// Whom a request names: the selected user, or else a nobody whom the portal refuses.
    UserVO sender() const { return _selectedUser ? *_selectedUser : UserVO(); }
    /// Whether the selected user is the one in the protected store. Only then may a screen offer the password.
    bool isRemembered() const { return _selectedUser && _selectedUser == _rememberedUser; }
    /// Whether the last sign-in to succeed in this run was somebody else's.
    bool replacesAnotherRep(const UserVO& user) const;

    /// A sign-in or the terms' acceptance is in flight.
    bool loading() const { return _loading; }
    /// The last sign-in and acceptance of the terms, and what became of them. A new sign-in starts it afresh.
    SendLog& sends() { return _sends; }
    /// For when that request has been cut off. Raises nothing.
    void stopWaiting() { _loading = false; }
    /// The portal has let another rep in, who waits until the last rep's work on its way has ended.
    bool waitsForLastRepsWork() const { return _waitingForWork; }
    void waitForLastRepsWork();

    /// `from` is the screen that sends it, which its verdict is kept for.
    void loginUser(const QString& email, const QString& password, bool rememberMe, Showing from);
    /// A failure has no user. One that the portal never answered leaves the remembered rep as it was.
    void loginComplete(const UserPtr& user, const QString& message = {}, bool answered = true);

    void acceptMobileTermsAndConditions(Showing from);
    /// `answered` is false when no reply came, and the portal may have recorded the acceptance.
    void acceptMobileTermsAndConditionsComplete(bool accepted, const QString& error = {}, bool answered = true);

    /// Hands over the remembered user, or none, as soon as the protected store has answered.
    void getUserFromPersistence(std::function<void(const UserPtr&)> done);
    /// No user clears the entry.
    void setUserToPersistence(const UserPtr& user);

private:
    void _setLoading(bool loading);
    void _settle(SendStep step, SendVerdict::Outcome outcome, const QString& text = {});

    EventBus& _bus;
    ProtectedStore& _store;
    UserPtr _selectedUser;
    UserPtr _rememberedUser;
    UserPtr _termsSender; ///< Whose acceptance of the terms is on its way.
    std::optional<std::pair<int, int>> _lastRep;
    bool _rememberMe = false;
    bool _loading = false;
    bool _waitingForWork = false;
    SendLog _sends;
};
