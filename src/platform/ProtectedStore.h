#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class Clock;

namespace QKeychain {
class Job;
}

/// Where the app keeps a secret. Calls take effect in the order in which they are made. A handler is called once,
/// possibly before its call has returned, unless its `context` is gone by then.
class ProtectedStore {
public:
    using ReadHandler = std::function<void(const QByteArray& value)>;
    using WriteHandler = std::function<void(bool written)>;

    virtual ~ProtectedStore() = default;

    /// The value is empty when there is none or it cannot be had.
    virtual void read(const QString& key, QObject* context, ReadHandler done) = 0;
    virtual void write(const QString& key, const QByteArray& value, QObject* context, WriteHandler done) = 0;
    virtual void remove(const QString& key) = 0;
};

/// The system's keychain. Where there is none, nothing is kept: it never falls back on a plain file.
class KeychainStore : public ProtectedStore {
public:
    /// A locked keychain may never answer.
    static constexpr std::chrono::milliseconds TIME_LIMIT{3000};

    explicit KeychainStore(Clock& clock) : _clock(clock) {}

    void read(const QString& key, QObject* context, ReadHandler done) override;
    void write(const QString& key, const QByteArray& value, QObject* context, WriteHandler done) override;
    void remove(const QString& key) override;

private:
    void _await(QKeychain::Job* job, QObject* context, const std::function<void(bool succeeded)>& done);

    Clock& _clock;
};
