/*
 * Signs the rep in: the entries are checked for slips, handed to the user model, and its verdict
 * comes back through the listeners set up in onRegister. Entries that have not led to a login are
 * kept in the model when the screen goes and are the first choice when it is built again.
 * Validation, refusals, links that fail and low storage all share one error text, so the latest
 * message replaces the one before.
 */
#include "views/general/mediators/LoginMediator.h"

#include "events/ModelUpdateEvent.h"
#include "platform/DeviceInfo.h"
#include "utils/ServiceConfigUtil.h"
#include "views/components/ExternalLinks.h"

#include <QRegularExpression>

namespace {

/// Only catches slips of the finger; the portal judges the address.
QString emailValidator(const QString& email) {
    // The part after the @ needs a dot with text on either side: "shop.example" passes, while
    // "shop" and "shop..example" do not. Being static, the pattern is built only once.
    static const QRegularExpression address(R"(^[^\s@]+@[^\s@.]+(\.[^\s@.]+)+$)");
    if (email.isEmpty())
        return "Email: Enter your e-mail address.\n";
    return address.match(email).hasMatch() ? QString() : "Email: This is not an e-mail address.\n";
}

QString passwordValidator(const QString& password) {
    return password.isEmpty() ? "Password: Enter your password.\n" : QString();
}

} // namespace

LoginMediator::LoginMediator(MediatorContext& context, UserModel& userModel, const DeviceInfo& device,
                             const ServiceConfigUtil& config, LinkOpener& links)
    : ViewMediatorBase(context), _userModel(userModel), _device(device), _config(config), _links(links) {}

void LoginMediator::submit() {
    if (!isEditable())
        return;
    // Each check returns a whole line or nothing, so two empty fields are reported together. Valid
    // entries leave the text empty, which also clears an older message.
    _errorText = emailValidator(_entries.email) + passwordValidator(_entries.password);
    if (_errorText.isEmpty())
        _userModel.loginUser(_entries.email, _entries.password, _entries.rememberMe, showing());
    emit changed();
}

QString LoginMediator::waitText() const {
    if (!_userModel.waitsForLastRepsWork())
        return {};
    return "The portal has let you in. What the last rep sent is still on its way, and you are signed in once it has "
           "its answer, which without a connection can take a few minutes.";
}

void LoginMediator::openPasswordRecovery() {
    _open(_config.FORGOT_PASSWORD_ENDPOINT);
}

void LoginMediator::openPrivacyPolicy() {
    _open(_config.PRIVACY_POLICY_ENDPOINT);
}

void LoginMediator::openDownload() {
    // The rep must still read why to update, and where else the update can be had.
    if (const QString failure = ExternalLinks::open(QUrl(_userModel.UPDATE_URL), _links); !failure.isEmpty()) {
        // Puts the version message back in front of the link's failure, since the assignment
        // replaces the text that was showing.
        _errorText = UserModel::BAD_VERSION_ERROR + '\n' + failure +
                     " Update the app from your device's app store, or ask the office for it.";
        emit changed();
    }
}

void LoginMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_USER_LOADING_CHANGE);
    // Read by onRemove, which holds on to the entries unless this has been set.
    listen(ModelUpdateEvent::LOGIN_COMPLETE, [this] { _signedIn = true; });
    // A refusal may have landed while another screen covered this one.
    listenForVerdict([this] { return &_userModel.sends(); }, SendStep::SignIn,
                     [this](const SendVerdict& verdict) {
                         // Other outcomes are passed over here; success is noticed through
                         // LOGIN_COMPLETE.
                         if (verdict.outcome == SendVerdict::Refused)
                             _onLogin_failedHandler(verdict.text);
                     });
}

void LoginMediator::onRemove() {
    if (!_signedIn)
        _userModel.loginHold = _entries;
}

void LoginMediator::setViewOnce() {
    _entries = _firstEntries();
    // A negative figure is not taken as low storage, so it brings up no warning.
    if (const qint64 free = _device.freeSpace(); free >= 0 && free < LOW_STORAGE_BYTES)
        _errorText = "You device currently has less than 50mb. You may run into issues saving photos.";
}

LoginEntries LoginMediator::_firstEntries() const {
    // Held entries win over the stored user, so what the rep last typed is not lost.
    if (_userModel.loginHold)
        return *_userModel.loginHold;
    const UserVO user = _userModel.sender();
    // The password is filled in only for a remembered user; otherwise just the e-mail address is.
    return _userModel.isRemembered() ? LoginEntries{user.email, user.password, true} : LoginEntries{user.email};
}

void LoginMediator::_open(const QString& address) {
    if (const QString failure = ExternalLinks::open(QUrl(address), _links); !failure.isEmpty()) {
        _errorText = failure;
        emit changed();
    }
}

void LoginMediator::_onLogin_failedHandler(const QString& text) {
    _errorText = text;
    // Compares the whole text, so the refusal must match the constant exactly. Any other refusal
    // sets the flag back to false.
    _outOfDate = text == UserModel::BAD_VERSION_ERROR;
}
