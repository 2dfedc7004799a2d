/*
 * Clears the local data and tells the rep how it went. A failure event raises a flag, which is
 * reset before each attempt and keeps the rep on this screen.
 */
#include "views/util/mediators/ClearCacheMediator.h"

#include "events/ClearEvent.h"
#include "vos/ViewTitles.h"

void ClearCacheMediator::clear() {
    _failed = false;
    clearData();
    _result = _failed ? "Some of the data could not be deleted from this device. Please try again." : "Complete";
    emit changed();
    if (!_failed)
        callLater([this] { stateModel.popAll(ViewTitles::LOGIN_VIEW); });
}

void ClearCacheMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ClearEvent::FAILED, [this] { _failed = true; });
}
