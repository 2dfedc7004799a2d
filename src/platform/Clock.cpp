#include "platform/Clock.h"

#include <QSysInfo>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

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

std::chrono::milliseconds SystemClock::sinceBoot() const {
#ifdef Q_OS_WIN
    return std::chrono::milliseconds(GetTickCount64());
#else
    timespec time{};
#ifdef CLOCK_BOOTTIME
    clock_gettime(CLOCK_BOOTTIME, &time);
#else
    // Apple's monotonic clock goes on while the device sleeps; elsewhere without a boot-time clock it may not.
    clock_gettime(CLOCK_MONOTONIC, &time);
#endif
    return std::chrono::seconds(time.tv_sec) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(time.tv_nsec));
#endif
}

QByteArray SystemClock::bootId() const {
    // On Linux the kernel's id of this boot (/proc/sys/kernel/random/boot_id); empty where the system keeps none.
    return QSysInfo::bootUniqueId();
}

std::unique_ptr<Timer> SystemClock::createTimer() {
    return std::make_unique<SystemTimer>();
}
