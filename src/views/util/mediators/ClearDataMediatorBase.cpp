/*
 * Stops both clearing timers before it dispatches the event that asks for the data to go.
 */
#include "views/util/mediators/ClearDataMediatorBase.h"

#include "events/SetDataEvent.h"

void ClearDataMediatorBase::clearData() {
    timerModel.deregisterInterval(ApplicationStateModel::AUTO_CLEAR_TIME);
    timerModel.deregisterInterval(ApplicationStateModel::WAIT_CLEAR_TIME);
    bus().dispatch(SetDataEvent::CLEAR_DATA);
}
