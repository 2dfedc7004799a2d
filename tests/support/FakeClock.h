#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QPointer>

/// Stands still until it is moved.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return _now; }
    std::chrono::milliseconds sinceBoot() const override { return _uptime + _suspended; }
    std::unique_ptr<Timer> createTimer() override;

    /// Lets time pass, firing each timer that falls due on the way.
    void advance(std::chrono::milliseconds duration);

    /// Changes the wall clock alone and fires nothing, as when the device's clock is set.
    void setNow(const QDateTime& now) { _now = now; }

    /// Lets time pass while timers stand still, as when the device sleeps.
    void suspend(std::chrono::milliseconds duration) {
        _now = _now.addMSecs(duration.count());
        _suspended += duration;
    }

private:
    class FakeTimer;

    FakeTimer* _nextDue(std::chrono::milliseconds limit);
    void _moveTo(std::chrono::milliseconds uptime);

    QDateTime _now{QDate(2031, 3, 4), QTime(9, 30)};
    std::chrono::milliseconds _uptime{0};
    std::chrono::milliseconds _suspended{0};
    QList<QPointer<Timer>> _timers;
};
