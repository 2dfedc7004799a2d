#pragma once

#include <QObject>
#include <QStringList>

/// Run-time permissions, where the operating system asks the user for them.
class Permissions : public QObject {
    Q_OBJECT
public:
    enum class Status { Authorised, NotDetermined, ShouldExplain, Denied, Restricted, Unknown };

    virtual bool isSupported() const = 0;
    virtual Status status(const QStringList& permissions) const = 0;
    /// Asks the user, and emits `statusChanged` with the answer.
    virtual void requestAccess(const QStringList& permissions) = 0;

signals:
    void statusChanged();
};

/// A Linux desktop does not ask.
class UnsupportedPermissions : public Permissions {
public:
    bool isSupported() const override { return false; }
    Status status(const QStringList&) const override { return Status::Authorised; }
    void requestAccess(const QStringList&) override {}
};
