#include "views/util/mediators/TurnOnGeolocationMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/ViewTitles.h"

void TurnOnGeolocationMediator::ignore() {
    stateModel.ignoreGeolocationWarning();
    _leave();
}

void TurnOnGeolocationMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::LOCATION_STATUS_CHANGE, &TurnOnGeolocationMediator::_onLocation_statusChangeHandler);
}

void TurnOnGeolocationMediator::setView() {
    if (stateModel.getGeolocationAvailable())
        _leave();
}

void TurnOnGeolocationMediator::_onLocation_statusChangeHandler(bool available) {
    if (available)
        _leave();
}

void TurnOnGeolocationMediator::_leave() {
    // A return from the settings can bring the good news twice in one frame; the screen beneath must not go too.
    if (stateModel.currentView() != ViewTitles::TURN_ON_GEOLOCATION)
        return;
    if (stateModel.viewStack().size() == 1)
        stateModel.popAll(ViewTitles::LOGIN_VIEW);
    else
        stateModel.moveBackView();
}
