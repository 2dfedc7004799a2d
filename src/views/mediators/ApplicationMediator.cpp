/*
 * Turns the state model's move events into pushes and pops on the navigator, and handles
 * activation, deactivation and the back key. The handlers do not touch the navigator themselves:
 * they queue each change with `callLater`, and the last one pending commits them all.
 */
#include "views/mediators/ApplicationMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/ViewTitles.h"

#include <QKeyEvent>
#include <QQuickWindow>

ApplicationMediator::ApplicationMediator(EventBus& bus, CallLaterQueue& callLaterQueue, ViewNavigator& navigator,
                                         const ScreenTable& screens, ApplicationStateModel& stateModel,
                                         LifeCycle& lifeCycle)
    : Mediator(bus, callLaterQueue),
      _navigator(navigator),
      _screens(screens),
      _stateModel(stateModel),
      _lifeCycle(lifeCycle) {}

void ApplicationMediator::onRegister() {
    _navigator.window()->installEventFilter(this);
    connect(&_lifeCycle, &LifeCycle::activated, this, &ApplicationMediator::_onApplication_activateHandler);
    connect(&_lifeCycle, &LifeCycle::deactivated, this, [this] { _stateModel.stopPollingForLocation(); });

    bus().listen(MoveToViewEvent::MOVE_TO_VIEW, this, &ApplicationMediator::_onMoveToViewHandler);
    bus().listen(MoveToViewEvent::POP_ALL, this, &ApplicationMediator::_onPopAllHandler);
    bus().listen(MoveToViewEvent::MOVE_BACK_VIEW, this, &ApplicationMediator::_onMoveBackViewHandler);
    bus().listen(ModelUpdateEvent::LOCATION_STATUS_CHANGE, this, &ApplicationMediator::_onLocation_statusChangeHandler);
}

bool ApplicationMediator::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Screens go back only through their own controls, which know what has to be saved first.
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // False lets the event go on to the window. Press and release of the back key are both
    // swallowed, so neither half gets through.
    if (!isKey || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Back)
        return false;
    event->accept();
    return true;
}

void ApplicationMediator::_onMoveToViewHandler(const MoveToViewEvent& event) {
    // The event is captured by copy, because the change runs after this handler has returned.
    _changeLater([this, event] { _push(event, ViewNavigator::Slide::Left); });
}

void ApplicationMediator::_onPopAllHandler(const MoveToViewEvent& event) {
    _changeLater([this, event] {
        // `_push` looks at the same flag, so the new view goes beneath as well and the slide is
        // not used.
        if (event.beneath)
            _navigator.popAllBeneath();
        else
            _navigator.popAll();
        _push(event, ViewNavigator::Slide::Right);
    });
}

void ApplicationMediator::_onMoveBackViewHandler() {
    _changeLater([this] { _navigator.popView(); });
}

void ApplicationMediator::_onLocation_statusChangeHandler(bool available) {
    if (!available)
        _stateModel.moveToView(ViewTitles::TURN_ON_GEOLOCATION);
}

void ApplicationMediator::_onApplication_activateHandler() {
    // With no current view, or one of another type, the cast gives null; polling starts all the
    // same.
    const auto* view = qobject_cast<MediatedView*>(_stateModel.currentActualView);
    if (view && view->mediator())
        view->mediator()->preRegister();
    _stateModel.startPollingForLocation();
}

void ApplicationMediator::_changeLater(std::function<void()> change) {
    // Counts the changes that are queued but not finished. Two moves make it 2: the first to run
    // takes it to 1 and commits nothing, the second to 0 and commits. A change that queues another
    // raises the count before its own is taken off, so the commit waits for that one too.
    ++_pendingChanges;
    callLater([this, change = std::move(change)] {
        change();
        if (--_pendingChanges == 0)
            _navigator.commit();
    });
}

void ApplicationMediator::_push(const MoveToViewEvent& event, ViewNavigator::Slide slide) {
    const auto view = _screens.views.constFind(event.view);
    // A title without a screen in the table is dropped. The count in `_changeLater` still goes
    // down, so the commit is not held up.
    if (view == _screens.views.cend())
        return;
    const ViewRoute route{*view, event.data, event.showing};
    if (event.beneath) {
        if (event.view == ViewTitles::MAIN_MENU_VIEW)
            _navigator.popAllBeneath();
        _navigator.pushBeneath(route);
        return;
    }
    // The main menu is a root: the other views are popped before it goes in, even on a plain move.
    if (event.view == ViewTitles::MAIN_MENU_VIEW)
        _navigator.popAll();
    _navigator.pushView(route, slide);
}
