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

bool ViewMediatorBase::isOnTop() const {
    return !isRemoved() && _showing != 0 && stateModel.currentShowing() == _showing;
}

void ViewMediatorBase::preRegister() {
    Mediator::preRegister();
    _refresh();
}

void ViewMediatorBase::onRegister() {
    stateModel.currentActualView = _view;

    if (_locationSettings.isSupported() && !stateModel.getGeolocationAvailable() &&
        !stateModel.geolocationWarningIgnored())
        stateModel.moveToView(ViewTitles::TURN_ON_GEOLOCATION);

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
    _showVerdict();
}

void ViewMediatorBase::_showVerdict() {
    if (isRemoved() || !stateModel.isOnStack(_showing))
        return;
    SendLog* log = _verdictWatch->log();
    Send* send = log ? log->last(_verdictWatch->step) : nullptr;
    if (!send || (send->from != _showing && !_takeOver(*send)))
        return;
    // A screen that its own attach has just covered, as with the location warning, shows it when it is built again.
    if (!send->verdict || !isOnTop())
        return;
    send->shown = true;
    const SendVerdict verdict = *send->verdict;
    if (verdict.outcome == SendVerdict::Taken)
        log->close(_verdictWatch->step);
    _verdictWatch->onVerdict(verdict);
}

bool ViewMediatorBase::_takeOver(Send& send) const {
    // Another screen's send is that screen's while it is on the stack. Of one whose screen has gone, as when the rep
    // went Home under a cover, this screen takes over a send still on its way and a refusal that nobody has seen; a
    // taking was applied to its visit or rep all the same.
    const bool isNews = !send.verdict || (!send.shown && (send.verdict->outcome == SendVerdict::Refused ||
                                                          send.verdict->outcome == SendVerdict::Unknown));
    if (stateModel.isOnStack(send.from) || !isNews || !_verdictWatch->concerns())
        return false;
    send.from = _showing;
    return true;
}

void ViewMediatorBase::_refresh() {
    if (!isRemoved())
        emit changed();
}
