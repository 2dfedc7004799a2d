/*
 * Keeps what is typed on the sign-in screen in one LoginEntries value, apart from the user model,
 * and offers it to QML. The entries are CONSTANT properties, so a binding reads them once and
 * typing goes only one way, through the edit methods. State that changes without typing, such as
 * loading, the error text and the out-of-date flag, shares the changed() signal.
 */
#pragma once

#include "models/UserModel.h"
#include "views/mediators/ViewMediatorBase.h"

class DeviceInfo;
class LinkOpener;
class ServiceConfigUtil;

/// Takes the rep's e-mail address and password. Where a sign-in leads is decided by `LoginCompleteCommand`.
class LoginMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(bool rememberMe READ rememberMe CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool editable READ isEditable NOTIFY changed)
    Q_PROPERTY(bool outOfDate MEMBER _outOfDate NOTIFY changed)
    Q_PROPERTY(QString waitText READ waitText NOTIFY changed)
public:
    // Counted in decimal: 50,000,000 bytes is 50 MB, or about 47.7 MiB.
    static constexpr qint64 LOW_STORAGE_BYTES = 50'000'000;

    LoginMediator(MediatorContext& context, UserModel& userModel, const DeviceInfo& device,
                  const ServiceConfigUtil& config, LinkOpener& links);

    QString email() const { return _entries.email; }
    QString password() const { return _entries.password; }
    bool rememberMe() const { return _entries.rememberMe; }
    QString version() const { return stateModel.APP_VERSION; }
    bool loading() const { return _userModel.loading(); }
    // Two locks: the form is closed while the model is loading, and stays closed for as long as
    // _signedIn is set, even after loading has ended.
    bool isEditable() const { return !loading() && !_signedIn; }
    /// Why the sign-in takes its time, when it is not the portal's.
    QString waitText() const;

    // Spaces around an address are never part of it, so " rep " is kept as "rep".
    Q_INVOKABLE void editEmail(const QString& text) { _entries.email = text.trimmed(); }
    // Kept exactly as typed, since a space may belong to a password.
    Q_INVOKABLE void editPassword(const QString& text) { _entries.password = text; }
    Q_INVOKABLE void setRememberMe(bool remember) { _entries.rememberMe = remember; }
    Q_INVOKABLE void submit();

    Q_INVOKABLE void openPasswordRecovery();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void openDownload();

signals:
    void shown();

protected:
    void onRegister() override;
    void onRemove() override;
    void setViewOnce() override;
    void setView() override { emit shown(); }

private:
    LoginEntries _firstEntries() const;
    void _open(const QString& address);
    void _onLogin_failedHandler(const QString& text);

    // The references are held without ownership, so what they refer to must outlive the mediator.
    UserModel& _userModel;
    const DeviceInfo& _device;
    const ServiceConfigUtil& _config;
    LinkOpener& _links;
    LoginEntries _entries;
    QString _errorText;
    bool _outOfDate = false;
    bool _signedIn = false;
};
