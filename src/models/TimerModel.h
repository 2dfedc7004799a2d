#pragma once

#include "framework/EventBus.h"
#include "platform/Clock.h"

#include <QMap>

#include <optional>

struct IntervalVO {
    int count = 0;    ///< Seconds since it was registered.
    int interval = 0; ///< It is tripped from this count on.
};

/// The one-second ticker. It counts by the time since the device started, which setting the wall clock does not move
/// and a suspension does, so time spent suspended is caught up at the next tick and a clock set back or forward counts
/// only what really passed.
class TimerModel : public QObject {
public:
    static constexpr std::chrono::milliseconds TIMER_INTERVAL{1000};

    TimerModel(EventBus& bus, Clock& clock);

    /// Adds an interval, or starts a known one afresh. Returns its name.
    QString registerTimer(const QString& name, int interval, int count = 0);
    QString deregisterInterval(const QString& name);

    bool hasTimer(const QString& name) const { return _intervals.contains(name); }
    /// -1 when there is no such interval.
    int getIntervalCurrentCount(const QString& name) const { return _intervals.value(name, {.count = -1}).count; }

private:
    void _onTimer_timerHandler();
    qint64 _takeElapsedSeconds();

    EventBus& _bus;
    const Clock& _clock;
    std::unique_ptr<Timer> _timer;
    QMap<QString, IntervalVO> _intervals;
    std::optional<std::chrono::milliseconds> _lastTickTime;
};
