/*
 * Governs a screen that sends a request about the selected visit: when it may send, what it says
 * on failure and when it moves on. `send` runs the request only while `ready`, and the verdict
 * comes back later through the visit's send log. Its outcome then blocks further sends or just
 * leaves a message.
 */
#include "views/mediators/VisitRequestMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/ScheduleVO.h"

namespace {

constexpr QLatin1StringView MARK_LOST{"The portal has taken this, but it could not be marked as done on this device. "
                                      "If the app is closed now, the portal may be asked for it again."};

} // namespace

// `_held` starts from the model, as a load already under way may have raised its event before this
// mediator listened. Without a step `listenForVerdict` must not be called, because it dereferences
// the step.
VisitRequestMediator::VisitRequestMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel,
                                           std::optional<SendStep> step)
    : ViewMediatorBase(context), scheduleModel(scheduleModel), _step(step), _held(scheduleModel.loading()) {}

bool VisitRequestMediator::loading() const {
    return scheduleModel.loading();
}

bool VisitRequestMediator::sending() const {
    // `_leaving` keeps this true after a taken request, so the rep can neither send again nor go
    // back while the screen moves on.
    return _leaving || (_step && schedule() && schedule()->sends.isSending(*_step));
}

bool VisitRequestMediator::ready() const {
    return !_held && !sending() && !_markLost && schedule() && isPrepared(*schedule());
}

void VisitRequestMediator::onHomeButton_clickHandler() {
    if (!sending())
        ViewMediatorBase::onHomeButton_clickHandler();
}

void VisitRequestMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, [this](bool loading) { _held = loading; });
    // No handler is needed here: the view only reads its properties again.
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
    // Cleared before the request runs, so that a message the request itself sets is kept.
    setErrorText({});
    request();
}

void VisitRequestMediator::listenForVerdict(const std::function<void()>& moveOn) {
    // Asked for at each use, as the selected visit may change or be none; a kept pointer could
    // belong to an earlier visit.
    const auto log = [this]() -> SendLog* { return schedule() ? &schedule()->sends : nullptr; };
    ViewMediatorBase::listenForVerdict(log, *_step, [this, moveOn](const SendVerdict& verdict) {
        switch (verdict.outcome) {
        case SendVerdict::Taken:
            // Set before `moveOn`. The verdict can be handed over during the base call itself, and
            // the check after it would otherwise move on twice.
            _leaving = true;
            moveOn();
            break;
        case SendVerdict::Refused:
            showRefusal(verdict.text);
            break;
        case SendVerdict::Unstored:
            // Blocks `ready` for the rest of this mediator's life, as the portal already has the
            // request. Home still works, since `sending` does not look at this flag.
            _markLost = true;
            setErrorText(MARK_LOST);
            break;
        case SendVerdict::Unknown:
            // Not a refusal: the rep may send again, having been told what would show that it is needed.
            setErrorText(verdict.text);
            break;
        }
    });
    // For a visit that was already done and has no verdict to show. A taken request has moved on
    // above, and an unstored one has to stay so that its message can be read.
    if (!_leaving && !_markLost && schedule() && isDone(*schedule()))
        moveOn();
}

void VisitRequestMediator::showRefusal(const QString& text) {
    setErrorText(text.isEmpty() ? "The portal did not accept this. Please try again." : text);
}

void VisitRequestMediator::listenForData() {
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, [this](const ModelUpdateEvent::ScheduleOrError& outcome) {
        if (const auto* text = std::get_if<QString>(&outcome))
            setErrorText(text->isEmpty() ? "The portal's reply could not be read. Please try again." : *text);
        // Runs after an error too, so a subclass's `setView` must cope with a visit that did not
        // arrive.
        setView();
    });
}

void VisitRequestMediator::leave(const QString& title) {
    // Moves back only while the given screen is the current one, so a late call does not pop
    // another.
    if (stateModel.currentView() == title)
        stateModel.moveBackView();
}
