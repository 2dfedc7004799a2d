#include "platform/Clock.h"

#include <QTimer>

namespace {

class SystemTimer : public Timer {
public:
    SystemTimer() {
        // A coarse timer may fire early, and an early tick counts no second.
        _timer.setTimerType(Qt::PreciseTimer);
        connect(&_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void start(std::chrono::milliseconds interval) override { _start(interval, false); }
    void startOnce(std::chrono::milliseconds delay) override { _start(delay, true); }
    void stop() override { _timer.stop(); }
    bool isActive() const override { return _timer.isActive(); }

private:
    void _start(std::chrono::milliseconds interval, bool singleShot) {
        _timer.setSingleShot(singleShot);
        _timer.start(interval);
    }

    QTimer _timer;
};

} // namespace

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

std::unique_ptr<Timer> SystemClock::createTimer() {
    return std::make_unique<SystemTimer>();
}
