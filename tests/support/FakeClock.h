#pragma once

#include "platform/Clock.h"

#include <QList>
#include <QPointer>

/// Stands still until it is moved.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return _now; }
    std::unique_ptr<Timer> createTimer() override;

    /// Lets time pass, firing each timer that falls due on the way.
    void advance(std::chrono::milliseconds duration);

    /// Changes the wall clock and fires nothing, as when the device sleeps or its clock is set.
    void setNow(const QDateTime& now) { _now = now; }

private:
    class FakeTimer;

    FakeTimer* _nextDue(std::chrono::milliseconds limit);
    void _moveTo(std::chrono::milliseconds uptime);

    QDateTime _now{QDate(2031, 3, 4), QTime(9, 30)};
    std::chrono::milliseconds _uptime{0};
    QList<QPointer<Timer>> _timers;
};
