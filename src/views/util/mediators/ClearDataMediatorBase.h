#pragma once

#include "models/TimerModel.h"
#include "views/mediators/ViewMediatorBase.h"

/// What the two screens that clear the local data share.
class ClearDataMediatorBase : public ViewMediatorBase {
    Q_OBJECT
    QML_ANONYMOUS
public:
    ClearDataMediatorBase(MediatorContext& context, TimerModel& timerModel)
        : ViewMediatorBase(context), timerModel(timerModel) {}

protected:
    /// Clears at once, and stops the timers that would clear again later.
    void clearData();

    TimerModel& timerModel;
};
