#include "views/mediators/ViewMediatorBase.h"

#include "events/ModelUpdateEvent.h"
#include "events/TrackingEvent.h"
#include "vos/ViewTitles.h"

#include <utility>

ViewMediatorBase::ViewMediatorBase(MediatorContext& context)
    : Mediator(context.bus, context.callLaterQueue),
      stateModel(context.stateModel),
      _locationSettings(context.locationSettings) {}

void ViewMediatorBase::setViewComponent(QObject* view, const ViewData& data) {
    _view = view;
    _data = data;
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
                                        std::function<void(const SendVerdict&)> onVerdict) {
    _verdictWatch = VerdictWatch{std::move(log), step, std::move(onVerdict)};
    listen(ModelUpdateEvent::SEND_CHANGE, [this](SendStep changed) {
        if (_verdictWatch && changed == _verdictWatch->step)
            _takeVerdict();
    });
    _takeVerdict();
}

void ViewMediatorBase::_takeVerdict() {
    if (isRemoved())
        return;
    SendLog* log = _verdictWatch->log();
    if (const auto verdict = log ? log->take(_verdictWatch->step) : std::nullopt)
        _verdictWatch->onVerdict(*verdict);
}

void ViewMediatorBase::_refresh() {
    if (!isRemoved())
        emit changed();
}
