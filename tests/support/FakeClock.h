#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QPointer>

/// Stands still until it is moved.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return _now; }
    std::chrono::milliseconds sinceBoot() const override { return elapsed() - _bootStarted; }
    QByteArray bootId() const override { return QByteArray::number(_boots); }
    std::unique_ptr<Timer> createTimer() override;

    /// All the time that has passed since the clock was made, the device's suspensions and time off included.
    std::chrono::milliseconds elapsed() const { return _uptime + _suspended; }

    /// Lets time pass, firing each timer that falls due on the way.
    void advance(std::chrono::milliseconds duration);

    /// Changes the wall clock alone and fires nothing, as when the device's clock is set.
    void setNow(const QDateTime& now) { _now = now; }

    /// Lets time pass while timers stand still, as when the device sleeps.
    void suspend(std::chrono::milliseconds duration) {
        _now = _now.addMSecs(duration.count());
        _suspended += duration;
    }

    /// Starts the device again after it was off for that long: the time since boot starts again, and the boot's id
    /// changes. Timers stand still meanwhile.
    void reboot(std::chrono::milliseconds off) {
        suspend(off);
        _bootStarted = _uptime + _suspended;
        ++_boots;
    }

private:
    class FakeTimer;

    FakeTimer* _nextDue(std::chrono::milliseconds limit);
    void _moveTo(std::chrono::milliseconds uptime);

    QDateTime _now{QDate(2031, 3, 4), QTime(9, 30)};
    std::chrono::milliseconds _uptime{0};
    std::chrono::milliseconds _suspended{0};
    std::chrono::milliseconds _bootStarted{0};
    int _boots = 1;
    QList<QPointer<Timer>> _timers;
};
