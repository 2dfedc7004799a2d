#include "views/util/mediators/ConfirmClearTimeMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/ViewTitles.h"

QString ConfirmClearTimeMediator::countdown() const {
    return QString("Application data clear in: %1m %2s").arg(_secondsLeft / 60).arg(_secondsLeft % 60);
}

void ConfirmClearTimeMediator::requestExtension() {
    // A second press in the same frame would take the screen beneath away too.
    if (!isOnTop())
        return;
    stateModel.grantExtension();
    timerModel.deregisterInterval(ApplicationStateModel::AUTO_CLEAR_TIME);
    timerModel.registerTimer(ApplicationStateModel::WAIT_CLEAR_TIME, ApplicationStateModel::WAIT_CLEAR_TIME_INTERVAL);
    stateModel.moveBackView();
}

void ConfirmClearTimeMediator::clearNow() {
    clearData();
    stateModel.popAll(ViewTitles::LOGIN_VIEW);
}

void ConfirmClearTimeMediator::onHomeButton_clickHandler() {
    if (!isOnTop())
        return;
    // The countdown comes up over any screen, and must not open a way round the sign-in or the terms.
    const QString covered = stateModel.viewStack().value(stateModel.viewStack().size() - 2);
    if (covered == ViewTitles::LOGIN_VIEW || covered == ViewTitles::MOBILE_TERMS_AND_CONDITIONS_VIEW)
        stateModel.moveBackView();
    else
        stateModel.popAll(ViewTitles::MAIN_MENU_VIEW);
}

void ConfirmClearTimeMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::TIMER_TICK, &ConfirmClearTimeMediator::_onTimer_tickHandler);
    _onTimer_tickHandler();
}

void ConfirmClearTimeMediator::_onTimer_tickHandler() {
    // The count can leap past the end while the device sleeps.
    constexpr int length = ApplicationStateModel::AUTO_CLEAR_TIME_INTERVAL;
    _secondsLeft =
        std::clamp(length - timerModel.getIntervalCurrentCount(ApplicationStateModel::AUTO_CLEAR_TIME), 0, length);
}
