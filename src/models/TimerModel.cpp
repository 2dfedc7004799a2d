#include "models/TimerModel.h"

#include "events/ModelUpdateEvent.h"

#include <algorithm>
#include <limits>

TimerModel::TimerModel(EventBus& bus, Clock& clock) : _bus(bus), _clock(clock), _timer(clock.createTimer()) {
    connect(_timer.get(), &Timer::timeout, this, &TimerModel::_onTimer_timerHandler);
}

QString TimerModel::registerTimer(const QString& name, int interval, int count) {
    _intervals.insert(name, {count, interval});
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
    // On a fixed beat the tick after a late one would come less than a second later, and count nothing.
    _timer->start(TIMER_INTERVAL);

    QStringList tripped;
    for (auto [name, interval] : _intervals.asKeyValueRange()) {
        interval.count = static_cast<int>(std::min<qint64>(interval.count + seconds, std::numeric_limits<int>::max()));
        if (interval.count >= interval.interval)
            tripped << name;
    }
    _bus.dispatch(ModelUpdateEvent::TIMER_TICK, tripped);
    if (!tripped.isEmpty())
        _bus.dispatch(ModelUpdateEvent::TIMER_UPDATE, tripped);
}

qint64 TimerModel::_takeElapsedSeconds() {
    const std::chrono::milliseconds now = _clock.sinceBoot();
    const qint64 seconds = _lastTickTime ? std::chrono::floor<std::chrono::seconds>(now - *_lastTickTime).count() : 1;
    // A tick that counts nothing leaves the reference, or the time it covered would be lost.
    if (seconds > 0)
        _lastTickTime = now;
    return std::max<qint64>(seconds, 0);
}
