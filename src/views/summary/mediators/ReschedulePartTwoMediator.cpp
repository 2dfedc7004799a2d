/*
 * Lets the user pick a date and a reason from the lists that the portal sent, and passes them with
 * the comment to the terms screen. The visit itself holds the choices: the pick handlers write to
 * it, setView() marks them in the lists again, and submit() reads them from it. The lists come
 * with the visit's reschedule data, and without that data setView() and the handlers do nothing.
 */
#include "views/summary/mediators/ReschedulePartTwoMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

void offer(ChoiceModel& model, const QList<LabelValueVO>& choices, const std::optional<LabelValueVO>& chosen) {
    model.setChoices(choices);
    // The current place is an index, with -1 for none: the third of three choices gives 2. A
    // chosen value that is no longer among the choices also gives -1, as indexOf() does not find
    // it.
    model.setCurrent(chosen ? int(choices.indexOf(*chosen)) : -1);
}

} // namespace

ReschedulePartTwoMediator::ReschedulePartTwoMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel)
    : VisitRequestMediator(context, scheduleModel) {
    connect(_dates, &ChoiceModel::picked, this, &ReschedulePartTwoMediator::_onDates_pickedHandler);
    connect(_reasons, &ChoiceModel::picked, this, &ReschedulePartTwoMediator::_onReasons_pickedHandler);
}

bool ReschedulePartTwoMediator::hasData() const {
    return schedule() && schedule()->rescheduleData;
}

QString ReschedulePartTwoMediator::notice() const {
    if (hasData() || loading())
        return {};
    // An empty refusal stands for a fetch that brought no answer from the portal.
    return _refusal.isEmpty() ? "Rescheduling needs a connection to the portal." : _refusal;
}

QString ReschedulePartTwoMediator::comment() const {
    return schedule() ? schedule()->comment : QString();
}

void ReschedulePartTwoMediator::editComment(const QString& prompt) {
    if (schedule())
        stateModel.moveToView(ViewTitles::ENTER_TEXT_VIEW,
                              EnterTextData{propertyOf(schedule(), &ScheduleVO::comment), prompt});
}

void ReschedulePartTwoMediator::submit() {
    const SchedulePtr visit = schedule();
    if (!visit)
        return;

    // Both checks run before anything is reported, so one attempt can name both gaps, as "Must
    // select a date." and "Must select a reason." on two lines.
    QStringList missing;
    if (!visit->selectedDate) {
        _dateError = "Must select a date.";
        missing << _dateError;
    }
    if (!visit->selectedReason) {
        _reasonError = "Must select a reason.";
        missing << _reasonError;
    }
    if (missing.isEmpty()) {
        _dateError = _reasonError = QString();
        stateModel.moveToView(ViewTitles::RESCHEDULE_PART_THREE_VIEW,
                              RescheduleSelections{SelectedScheduleModel::RESCHEDULE_SCHEDULE, visit->selectedDate,
                                                   visit->selectedReason, visit->comment});
    }
    // With nothing missing the joined text is empty, which clears the message of an earlier
    // attempt.
    setErrorText(missing.join('\n'));
}

void ReschedulePartTwoMediator::onRegister() {
    VisitRequestMediator::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_COMPLETE, [this] { setView(); });
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_FAILED, [this](const QString& text) { _refusal = text; });
    // Drops an earlier refusal, so that notice() speaks of the connection again.
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_RESCHEDULE_UNANSWERED, [this] { _refusal.clear(); });
}

void ReschedulePartTwoMediator::setViewOnce() {
    // Only a team lead's visit starts a fetch, and data already on the visit is not fetched again.
    if (schedule() && schedule()->teamLead && !hasData())
        scheduleModel.getRescheduleData();
}

void ReschedulePartTwoMediator::setView() {
    if (!hasData())
        return;

    const SchedulePtr visit = schedule();
    const RescheduleDataVO& data = *visit->rescheduleData;
    // Worked out before the date is filled in, since the test needs a visit without one. With a
    // single date on offer and none selected, that date is taken for the user; with two, the
    // choice stays open.
    _onlyDateTaken = !visit->selectedDate && data.dates.size() == 1;
    if (_onlyDateTaken)
        visit->selectedDate = data.dates.first();
    // Comes after the step above, so that a date just taken is marked in the list as well.
    offer(*_dates, data.dates, visit->selectedDate);
    offer(*_reasons, data.reasons, visit->selectedReason);
}

void ReschedulePartTwoMediator::_onDates_pickedHandler(int place) {
    // The place counts in the list that offer() gave to the model, so the model must keep the
    // order of the visit's data.
    if (hasData())
        schedule()->selectedDate = schedule()->rescheduleData->dates.value(place);
}

void ReschedulePartTwoMediator::_onReasons_pickedHandler(int place) {
    if (hasData())
        schedule()->selectedReason = schedule()->rescheduleData->reasons.value(place);
}
