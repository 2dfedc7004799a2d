/*
 * Emits `completed` once the minimum time has passed and the app is ready, whichever comes last.
 */
#include "views/DravlinSplashScreen.h"

DravlinSplashScreen::DravlinSplashScreen(Clock& clock, std::chrono::milliseconds minimumDisplayTime)
    : _timer(clock.createTimer()),
      _minimumDisplayTime(minimumDisplayTime),
      _shownLongEnough(minimumDisplayTime.count() <= 0) {
    connect(_timer.get(), &Timer::timeout, this, [this] {
        _shownLongEnough = true;
        _dispatchCompleteIfDone();
    });
}

void DravlinSplashScreen::initialize() {
    // With a minimum of zero or less the time counts as passed from the start, so no timer is
    // needed and readiness alone completes the screen.
    if (!_shownLongEnough)
        _timer->startOnce(_minimumDisplayTime);
}

void DravlinSplashScreen::setApplicationReady() {
    _ready = true;
    _dispatchCompleteIfDone();
}

void DravlinSplashScreen::_dispatchCompleteIfDone() {
    if (isComplete())
        emit completed();
}
