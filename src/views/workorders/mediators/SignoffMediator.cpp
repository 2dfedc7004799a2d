/*
 * Signs the selected planogram off in full or, by skip() and then acceptSkip(), records just its
 * date and minutes. Both ways check the entries, write through _store(), and move on only when
 * finishIf() returns true. The planogram is taken once in setViewOnce(), and _store() refuses to
 * write if a different one has been selected since.
 */
#include "views/workorders/mediators/SignoffMediator.h"

#include "services/local/Transaction.h"
#include "views/workorders/mediators/PhotoProgress.h"
#include "vos/AnswerVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

SignoffMediator::SignoffMediator(MediatorContext& context, SelectedPlanogramModel& planogramModel,
                                 SelectedScheduleModel& scheduleModel, DatabaseConnection& database,
                                 const DravlinService& service)
    : SignoffFormMediator(context),
      _planogramModel(planogramModel),
      _scheduleModel(scheduleModel),
      _database(database),
      _service(service) {
    // The range starts at 0, so the picked place is the number of minutes itself.
    connect(_minuteChoices, &ChoiceModel::picked, this, [this](int minutes) {
        entries().selectedTotalTeamMinutes = minutes;
        emit changed();
    });
}

QString SignoffMediator::minutes() const {
    // A negative number means that nothing is chosen yet, while 0 is a valid choice and shows as
    // "0 mins".
    const int chosen = entries().selectedTotalTeamMinutes;
    return chosen < 0 ? QString() : QString("%1 mins").arg(chosen);
}

bool SignoffMediator::datesOffered() const {
    // Without a planogram dates count as offered, so _hasDate() still asks for one.
    return !_planogram || !_planogram->signoffDates.isEmpty();
}

QString SignoffMediator::pictures() const {
    return photoProgress(_planogramModel);
}

void SignoffMediator::openPhotos() {
    stateModel.moveToView(ViewTitles::PHOTOS_VIEW);
}

void SignoffMediator::complete() {
    const auto sign = [this](const std::optional<LabelValueVO>& date, int minutes) {
        return _planogramModel.signoff(managerSignoff(), date, minutes);
    };
    // A failed check stops before anything is stored, and the view changes only after the commit.
    if (passes(managerChecks(_dateAndMinutesChecks())) && finishIf(_store(sign)))
        stateModel.popAll(ViewTitles::PLANOGRAM_VIEW);
}

void SignoffMediator::skip() {
    // Pictures are required here but not in complete(), which asks for the manager's name and
    // signature instead.
    const Check images{"pictures", _planogram && _planogram->imagesComplete, "Must complete images."};
    _confirmingSkip = passes(_dateAndMinutesChecks() << images);
    emit changed();
}

void SignoffMediator::acceptSkip() {
    const auto record = [this](const std::optional<LabelValueVO>& date, int minutes) {
        return _planogramModel.skipSignoff(date, minutes);
    };
    // The exchange withdraws the question at once, so a second accept ends here without storing.
    // finishIf() emits changed, which announces the cleared flag too.
    if (!std::exchange(_confirmingSkip, false) || !finishIf(_store(record)))
        return;

    const SchedulePtr schedule = _planogram->schedule.lock();
    // Comes after the commit, so a failed store writes no file.
    _service.writeToFile(_planogram->toQuestionsSendData(), *schedule);
    // Without a summary the visit counts as not ready, and the planogram list comes next.
    const bool readyForSignoff = schedule->summary && schedule->summary->readyForSignoff();
    stateModel.popAll(readyForSignoff ? ViewTitles::SCHEDULE_LIST_VIEW : ViewTitles::PLANOGRAMS_LIST_VIEW);
}

void SignoffMediator::cancelSkip() {
    _confirmingSkip = false;
    emit changed();
}

void SignoffMediator::setViewOnce() {
    _planogram = _planogramModel.selectedPlanogram();
    if (!_planogram)
        return;

    // Has to come first, because the lines below read entries(), which from here on are the
    // planogram's own.
    showEntries(_planogram->signoffEnteredValues, _planogram->managerTitles);
    offer(_dateChoices, _planogram->signoffDates, &SignoffEntries::selectedSignoffDates);
    _minuteChoices->setRange({0, _mostMinutes()});
    _minuteChoices->setCurrent(entries().selectedTotalTeamMinutes);
}

int SignoffMediator::_mostMinutes() const {
    const QList<QuestionPtr>& history = _planogramModel.questionsHistory();
    // The first question marked as driver sets the limit if its answer has a signOffHours other
    // than 0; otherwise totalTeamMinutes does. With 90 there and a totalTeamMinutes of 60, the
    // range ends at 90.
    const auto driver = std::ranges::find_if(history, &QuestionVO::driver);
    const AnswerPtr answer = driver == history.end() ? nullptr : (*driver)->answer;
    return answer && answer->signOffHours != 0 ? answer->signOffHours : _planogram->totalTeamMinutes;
}

bool SignoffMediator::_hasDate() const {
    // A date that the portal does not offer goes up as the empty text.
    return entries().selectedSignoffDates || !datesOffered();
}

QList<SignoffFormMediator::Check> SignoffMediator::_dateAndMinutesChecks() const {
    return {{"date", _hasDate(), "Must select a signoff date."},
            {"minutes", entries().selectedTotalTeamMinutes >= 0, "Must select the total team minutes."}};
}

bool SignoffMediator::_store(const std::function<bool(const std::optional<LabelValueVO>&, int)>& write) {
    if (!_hasDate() || _planogram != _planogramModel.selectedPlanogram())
        return false;

    Transaction transaction(_database);
    // The chain stops at the first failure, so commit() is reached only when both the planogram
    // and the visit were written.
    return write(entries().selectedSignoffDates, entries().selectedTotalTeamMinutes) &&
           _scheduleModel.saveSchedule(_planogram->schedule.lock()) && transaction.commit();
}
