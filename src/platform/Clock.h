#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <memory>

/// Fires on the UI thread until it is stopped or dropped.
class Timer : public QObject {
    Q_OBJECT
public:
    /// Starting a running timer starts it afresh.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void startOnce(std::chrono::milliseconds delay) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

/// The only source of the time and of timers, so that tests can pass a night in no time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local wall-clock time. It jumps when the device sleeps or its clock is set.
    virtual QDateTime now() const = 0;
    /// Time since the device started, its suspensions included. Setting the wall clock does not move it.
    virtual std::chrono::milliseconds sinceBoot() const = 0;
    /// Tells this start of the device from the others, so that a time since boot is read against its own start. Empty
    /// where the system does not say.
    virtual QByteArray bootId() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    std::chrono::milliseconds sinceBoot() const override;
    QByteArray bootId() const override;
    std::unique_ptr<Timer> createTimer() override;
};
