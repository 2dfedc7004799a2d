#include "views/mediators/VisitRequestMediator.h"

#include "events/ModelUpdateEvent.h"

namespace {

constexpr QLatin1StringView MARK_LOST{"The portal has taken this, but it could not be marked as done on this device. "
                                      "If the app is closed now, the portal may be asked for it again."};

} // namespace

VisitRequestMediator::VisitRequestMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel)
    : ViewMediatorBase(context), scheduleModel(scheduleModel), _held(scheduleModel.loading()) {}

bool VisitRequestMediator::loading() const {
    return scheduleModel.loading();
}

bool VisitRequestMediator::ready() const {
    return !_held && !_sending && !_markLost && schedule() && isPrepared(*schedule());
}

void VisitRequestMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, [this](bool loading) {
        _held = loading;
        // Not left to the verdict, which does not come for a visit that is no longer selected.
        _sending = _sending && loading;
    });
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE);
}

SchedulePtr VisitRequestMediator::schedule() const {
    return scheduleModel.selectedSchedule();
}

void VisitRequestMediator::setErrorText(const QString& text) {
    _errorText = text;
    emit changed();
}

void VisitRequestMediator::send(const std::function<void()>& request) {
    if (!ready())
        return;
    _sending = true;
    setErrorText({});
    request();
}

void VisitRequestMediator::listenForVerdict(EventType<SchedulePtr> complete, EventType<QString> failed,
                                            const std::function<void()>& moveOn) {
    // Heard just before the verdict, which the rep must then read here rather than miss on the way out.
    listen(ModelUpdateEvent::UPLOAD_MARK_NOT_STORED, [this] { _markLost = _markLost || _sending; });
    listen(complete, [this, moveOn] {
        if (_markLost) {
            _sending = false;
            setErrorText(MARK_LOST);
            return;
        }
        _sending = true; // For the frame that the screen has left.
        moveOn();
    });
    listen(failed, [this](const QString& text) { showRefusal(text); });
}

void VisitRequestMediator::showRefusal(const QString& text) {
    setErrorText(text.isEmpty() ? "The portal did not accept this. Please try again." : text);
}

void VisitRequestMediator::listenForData() {
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, [this](const ModelUpdateEvent::ScheduleOrError& outcome) {
        if (const auto* text = std::get_if<QString>(&outcome))
            setErrorText(text->isEmpty() ? "The portal's reply could not be read. Please try again." : *text);
        setView();
    });
}

void VisitRequestMediator::leave(const QString& title) {
    if (stateModel.currentView() == title)
        stateModel.moveBackView();
}
