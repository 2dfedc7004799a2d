/*
 * Runs the precall screen on the data that hangs on the selected visit. Missing data is requested
 * when the screen is set up. Edits and the picked position go straight into that data, and
 * submit() reads them back from there, so the mediator keeps no copy of the entries that could
 * fall behind.
 */
#include "views/workorders/mediators/PrecallMediator.h"

#include "events/ModelUpdateEvent.h"
#include "utils/ContactLink.h"
#include "views/components/ExternalLinks.h"
#include "views/workorders/mediators/StoreAddress.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

QString requiredMark(const QString& value) {
    return value.isEmpty() ? "This field is required" : QString();
}

} // namespace

PrecallMediator::PrecallMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel, LinkOpener& links)
    : VisitRequestMediator(context, scheduleModel, SendStep::Precall), _links(links) {
    connect(_positions, &ChoiceModel::picked, this, &PrecallMediator::_onPositions_pickedHandler);
}

QString PrecallMediator::storeAddress() const {
    return hasData() ? storeAddressOf(*_data()) : QString();
}

void PrecallMediator::call() {
    if (!phone().isEmpty())
        setErrorText(ExternalLinks::open(ContactLink::of("tel", phone()), _links));
}

void PrecallMediator::submit() {
    const QString position = _textOf(&PrecallDataVO::position);
    // Both fields are checked before the decision to send, so a form with two gaps shows both
    // marks at once. Comments may stay empty.
    _contactNameError = requiredMark(contactName());
    _positionError = requiredMark(position);
    setErrorText({});
    // The lambda holds position by reference, so it has to run before submit() returns.
    if (_contactNameError.isEmpty() && _positionError.isEmpty())
        send([&] { scheduleModel.confirmPrecall(contactName(), position, comments(), showing()); });
}

void PrecallMediator::onRegister() {
    VisitRequestMediator::onRegister();
    listenForData();
    listenForVerdict([this] { leave(ViewTitles::PRECALL_VIEW); });
}

void PrecallMediator::setViewOnce() {
    // Nothing is requested when the data is already there, or when the visit's precall is
    // complete.
    if (!hasData() && !(schedule() && isDone(*schedule())))
        scheduleModel.getConfirmPrecallData();
}

bool PrecallMediator::isDone(const ScheduleVO& schedule) const {
    return schedule.precallComplete;
}

void PrecallMediator::setView() {
    if (const PrecallDataPtr data = _data()) {
        _positions->setLabels(data->contactPositionValues);
        _positions->setCurrentLabel(data->position);
    }
}

PrecallDataPtr PrecallMediator::_data() const {
    return schedule() ? schedule()->precallData : nullptr;
}

void PrecallMediator::_edit(QString PrecallDataVO::*property, const QString& prompt) {
    // Ties the text view to this one field of the visit's data. Without data there is no field to
    // edit, and the view stays.
    if (hasData())
        stateModel.moveToView(ViewTitles::ENTER_TEXT_VIEW, EnterTextData{propertyOf(_data(), property), prompt});
}

void PrecallMediator::_onPositions_pickedHandler() {
    // setView() reads this back into the choices, so the pick survives a refresh.
    if (hasData())
        _data()->position = _positions->currentLabel();
}
