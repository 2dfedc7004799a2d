#pragma once

#include "models/ApplicationStateModel.h"
#include "models/TimerModel.h"

/// Turns the ticker's intervals into the daily clear: the countdown once its moment has passed, and then the clear.
struct TimerHandlerCommand {
    EventBus& bus;
    TimerModel& timerModel;
    ApplicationStateModel& stateModel;

    void execute(const QStringList& tripped) const;

private:
    void _keepCountdownUp() const;
    void _clear() const;
};
