#include "models/TimerModel.h"

#include "events/ModelUpdateEvent.h"

#include <algorithm>
#include <limits>

TimerModel::TimerModel(EventBus& bus, Clock& clock) : _bus(bus), _clock(clock), _timer(clock.createTimer()) {
    connect(_timer.get(), &Timer::timeout, this, &TimerModel::_onTimer_timerHandler);
}

QString TimerModel::registerTimer(const QString& name, int interval, int count) {
    _intervals.insert(name, {count, interval, _isClockSetBack()});
    if (!_timer->isActive())
        _timer->start(TIMER_INTERVAL);
    return name;
}

QString TimerModel::deregisterInterval(const QString& name) {
    _intervals.remove(name);
    if (_intervals.isEmpty()) {
        _timer->stop();
        _lastTickTime.reset();
    }
    return name;
}

void TimerModel::_onTimer_timerHandler() {
    const qint64 seconds = _takeElapsedSeconds();
    const bool setBack = _isClockSetBack();
    // On a fixed beat the tick after a late one would come less than a second later, and count nothing.
    _timer->start(TIMER_INTERVAL);

    QStringList tripped;
    for (auto [name, interval] : _intervals.asKeyValueRange()) {
        // The seconds that the clock finds once it is put right began before this interval did: it gets only one.
        const qint64 added = interval.setBack ? std::min<qint64>(seconds, 1) : seconds;
        interval.setBack = interval.setBack && setBack;
        interval.count = static_cast<int>(std::min<qint64>(interval.count + added, std::numeric_limits<int>::max()));
        if (interval.count >= interval.interval)
            tripped << name;
    }
    _bus.dispatch(ModelUpdateEvent::TIMER_TICK, tripped);
    if (!tripped.isEmpty())
        _bus.dispatch(ModelUpdateEvent::TIMER_UPDATE, tripped);
}

qint64 TimerModel::_takeElapsedSeconds() {
    const qint64 now = _clock.now().toMSecsSinceEpoch();
    const qint64 elapsed = _lastTickTime ? now - *_lastTickTime : TIMER_INTERVAL.count();
    const qint64 seconds = std::max<qint64>(0, elapsed / TIMER_INTERVAL.count());

    // Only a counted second moves the reference. A clock that was set back counts nothing and leaves it, so that
    // putting the clock right again counts only the time that really passed, not the correction as well.
    if (seconds > 0)
        _lastTickTime = now;
    return seconds;
}

bool TimerModel::_isClockSetBack() const {
    return _lastTickTime && _clock.now().toMSecsSinceEpoch() < *_lastTickTime;
}
