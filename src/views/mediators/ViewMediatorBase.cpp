/*
 * Runs the attach routine that the screens' mediators share, and hands over the verdict of a
 * screen's last send once that screen is on top. `setViewComponent` has to come first, because
 * attaching, tracking and the verdict use the view, data and showing it stores.
 */
#include "views/mediators/ViewMediatorBase.h"

#include "events/ModelUpdateEvent.h"
#include "events/TrackingEvent.h"
#include "vos/ViewTitles.h"

#include <utility>

ViewMediatorBase::ViewMediatorBase(MediatorContext& context)
    : Mediator(context.bus, context.callLaterQueue),
      stateModel(context.stateModel),
      _locationSettings(context.locationSettings) {}

void ViewMediatorBase::setViewComponent(QObject* view, const ViewData& data, Showing showing) {
    _view = view;
    _data = data;
    _showing = showing;
}

// A showing of 0 stands for no place on the stack and is never on top, even if the state model
// reports 0 too.
bool ViewMediatorBase::isOnTop() const {
    return !isRemoved() && _showing != 0 && stateModel.currentShowing() == _showing;
}

void ViewMediatorBase::preRegister() {
    Mediator::preRegister();
    _refresh();
}

void ViewMediatorBase::onRegister() {
    // Set at every attach, since the router goes through this view to reach the mediator when the
    // app is activated.
    stateModel.currentActualView = _view;

    // There is no return after the move, so the set-up below runs even when the location warning
    // is about to cover the screen.
    if (_locationSettings.isSupported() && !stateModel.getGeolocationAvailable() &&
        !stateModel.geolocationWarningIgnored())
        stateModel.moveToView(ViewTitles::TURN_ON_GEOLOCATION);

    // `exchange` gives the old flag and sets it: false at the first attach, true at later ones. So
    // tracking and `setViewOnce` run once, `setView` each time.
    if (!std::exchange(_doOnce, true)) {
        TrackingEvent{TrackingEvent::VIEW, stateModel.currentView(), "showView", _data}.raise(bus());
        setViewOnce();
    }
    setView();
}

void ViewMediatorBase::onHomeButton_clickHandler() {
    // Popping the only screen would leave an empty window with no way on.
    if (stateModel.viewStack().size() > 1)
        stateModel.moveBackView();
}

void ViewMediatorBase::onErrorButton_clickHandler() {
    TrackingEvent{
        .type = TrackingEvent::ERROR, .view = stateModel.currentView(), .action = "logError", .addTextLater = true}
        .raise(bus());
}

void ViewMediatorBase::listenForVerdict(std::function<SendLog*()> log, SendStep step,
                                        std::function<void(const SendVerdict&)> onVerdict,
                                        std::function<bool()> concerns) {
    _verdictWatch = VerdictWatch{std::move(log), step, std::move(onVerdict), std::move(concerns)};
    listen(ModelUpdateEvent::SEND_CHANGE, [this](SendStep changed) {
        if (_verdictWatch && changed == _verdictWatch->step)
            _showVerdict();
    });
    // The event only tells of later changes. This call finds a verdict that landed while the
    // screen was covered, and needs the watch to be stored already.
    _showVerdict();
}

void ViewMediatorBase::_showVerdict() {
    if (isRemoved() || !stateModel.isOnStack(_showing))
        return;
    SendLog* log = _verdictWatch->log();
    // Another showing's send can be taken over only when that showing has left the stack.
    const auto mayTakeOver = [this](Showing from) { return !stateModel.isOnStack(from) && _verdictWatch->concerns(); };
    if (!log || !log->claim(_verdictWatch->step, _showing, mayTakeOver))
        return;
    // A screen that its own attach has just covered, as with the location warning, shows it when it is built again.
    if (!isOnTop())
        return;
    // Reached only on top: a covered screen may claim its send, but leaves the verdict unshown in
    // the log.
    if (const std::optional<SendVerdict> verdict = log->show(_verdictWatch->step))
        _verdictWatch->onVerdict(*verdict);
}

void ViewMediatorBase::_refresh() {
    if (!isRemoved())
        emit changed();
}
