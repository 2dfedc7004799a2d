/*
 * Moves time by hand and fires timers in the order they fall due. Due times are kept on the uptime
 * scale, which only advancing moves, so setting the wall clock, suspending or rebooting leaves
 * them as they were.
 */
#include "support/FakeClock.h"

#include <optional>

using std::chrono::milliseconds;

class FakeClock::FakeTimer : public Timer {
public:
    explicit FakeTimer(const FakeClock& clock) : _clock(clock) {}

    void start(milliseconds interval) override {
        due = _clock._uptime + interval;
        _repeat = interval;
    }
    void startOnce(milliseconds delay) override {
        due = _clock._uptime + delay;
        _repeat.reset();
    }
    void stop() override { due.reset(); }
    bool isActive() const override { return due.has_value(); }

    void fire() {
        // Rearms before the signal, so that a slot can stop or restart the timer and have the last
        // word. The clock already stands at the due time, so a 10 ms repeat advanced by 35 ms
        // fires at 10, 20 and 30.
        _repeat ? start(*_repeat) : stop();
        emit timeout();
    }

    std::optional<milliseconds> due;

private:
    const FakeClock& _clock;
    std::optional<milliseconds> _repeat;
};

std::unique_ptr<Timer> FakeClock::createTimer() {
    auto timer = std::make_unique<FakeTimer>(*this);
    // The caller owns each timer; pointers to destroyed ones have become null and are dropped
    // here.
    _timers.removeAll(nullptr);
    _timers << timer.get();
    return timer;
}

void FakeClock::advance(milliseconds duration) {
    const milliseconds end = _uptime + duration;
    // Searches afresh after each firing, so timers that a slot starts, stops or deletes are taken
    // into account.
    while (FakeTimer* timer = _nextDue(end)) {
        _moveTo(*timer->due);
        timer->fire();
    }
    _moveTo(end);
}

FakeClock::FakeTimer* FakeClock::_nextDue(milliseconds limit) {
    FakeTimer* next = nullptr;
    for (const QPointer<Timer>& pointer : std::as_const(_timers)) {
        auto* timer = static_cast<FakeTimer*>(pointer.data());
        // With equal due times the timer created first wins.
        if (timer && timer->due && *timer->due <= limit && (!next || *timer->due < *next->due))
            next = timer;
    }
    return next;
}

void FakeClock::_moveTo(milliseconds uptime) {
    // Shifts the wall clock by the difference, which keeps an offset made by setNow. Must come
    // before _uptime changes.
    _now = _now.addMSecs((uptime - _uptime).count());
    _uptime = uptime;
}
