/*
 * Sorts the tripped intervals: the regular time check may bring up the countdown, while the end of
 * another interval clears the data and returns to the login view.
 */
#include "controllers/TimerHandlerCommand.h"

#include "events/SetDataEvent.h"
#include "vos/ViewTitles.h"

void TimerHandlerCommand::execute(const QStringList& tripped) const {
    for (const QString& name : tripped) {
        if (name != ApplicationStateModel::CURRENT_TIME)
            _clear();
        else if (stateModel.isCountdownDue())
            _keepCountdownUp();
    }
}

void TimerHandlerCommand::_keepCountdownUp() const {
    // A countdown that is already running is not registered anew when a later check finds it still
    // due.
    if (!timerModel.hasTimer(ApplicationStateModel::AUTO_CLEAR_TIME))
        timerModel.registerTimer(ApplicationStateModel::AUTO_CLEAR_TIME,
                                 ApplicationStateModel::AUTO_CLEAR_TIME_INTERVAL);
    stateModel.moveToView(ViewTitles::CONFIRM_CLEAR_DATA_VIEW);
}

void TimerHandlerCommand::_clear() const {
    bus.dispatch(SetDataEvent::CLEAR_DATA);
    stateModel.popAll(ViewTitles::LOGIN_VIEW);
}
