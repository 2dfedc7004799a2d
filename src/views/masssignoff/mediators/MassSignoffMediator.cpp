/*
 * Signs the planograms of the chosen visits for one manager, inside a single database transaction.
 * Completing first restores each visit to look for planograms without date and minutes, then
 * checks the form, and only then signs and saves visit by visit. The models work on one selected
 * visit and planogram at a time, so a visit is selected and loaded before its planograms are
 * touched.
 */
#include "views/masssignoff/mediators/MassSignoffMediator.h"

#include "services/local/Transaction.h"
#include "views/components/PortalText.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

// A visit without details counts as one with no planograms, so callers can loop without a null
// check.
QList<PlanogramPtr> planogramsOf(const SchedulePtr& schedule) {
    return schedule->details ? schedule->details->planograms : QList<PlanogramPtr>();
}

// The first list that is not empty wins, by visit and then by planogram; lists are not merged.
// Nothing is loaded here, so it sees only the details already in memory.
QList<LabelValueVO> firstManagerTitles(const ScheduleList& schedules) {
    for (const SchedulePtr& schedule : schedules) {
        for (const PlanogramPtr& planogram : planogramsOf(schedule)) {
            if (!planogram->managerTitles.isEmpty())
                return planogram->managerTitles;
        }
    }
    return {};
}

} // namespace

void MassSignoffMediator::complete() {
    const QStringList unskipped = _withoutDateAndMinutes();
    const Check skipped{"planograms", unskipped.isEmpty(),
                        "Nothing has been signed. First skip or sign off these planograms on their own Signoff "
                        "screen:\n" +
                            unskipped.join('\n')};
    // Nothing is signed while a check fails, as the `||` stops there. `_signAll` is the argument
    // of `finishIf`, so the signing is over by the time `finishIf` is called.
    if (!passes(managerChecks() << skipped) || !finishIf(_signAll(managerSignoff())))
        return;
    // Dropped only on success: a failed attempt has returned above and keeps the hold.
    _schedulesModel.massSignoffHold = nullptr;
    stateModel.popAll(ViewTitles::SCHEDULE_LIST_VIEW);
}

void MassSignoffMediator::setViewOnce() {
    const ScheduleList& schedules = _schedulesModel.massSignoffList();
    showEntries(_schedulesModel.massSignoffHold, firstManagerTitles(schedules));

    QStringList projects;
    for (const SchedulePtr& schedule : schedules)
        projects << PortalText::shown(schedule->projectName);
    _projects = projects.join('\n');
    _store = schedules.isEmpty() ? QString() : PortalText::shown(schedules.constFirst()->storeName);
}

QStringList MassSignoffMediator::_withoutDateAndMinutes() {
    const ScheduleList& schedules = _schedulesModel.massSignoffList();
    QStringList names;
    for (const SchedulePtr& schedule : schedules) {
        // Has to come before `loaded` and the details are read, since it restores the stored work.
        // After the loop the last visit of the list stays selected.
        _select(schedule);
        // What cannot be read is reported when it is signed.
        for (const PlanogramPtr& planogram : schedule->loaded ? planogramsOf(schedule) : QList<PlanogramPtr>()) {
            // With two visits a name reads like "Spring reset: Aisle 4", with one just "Aisle 4".
            if (!planogram->holdsDateAndMinutes())
                names << (schedules.size() > 1 ? schedule->projectName + ": " : "") + planogram->planoDescription;
        }
    }
    return names;
}

void MassSignoffMediator::_select(const SchedulePtr& schedule) {
    _scheduleModel.setSelectedSchedule(schedule);
    _scheduleModel.localLoadSelectedSchedule();
}

bool MassSignoffMediator::_signAll(const ManagerSignoff& manager) {
    const auto sign = [&](const SchedulePtr& schedule) { return _sign(schedule, manager); };
    Transaction transaction(_database);
    // The first visit that fails ends the run, and the commit is not reached. An empty list passes
    // and commits.
    return std::ranges::all_of(_schedulesModel.massSignoffList(), sign) && transaction.commit();
}

bool MassSignoffMediator::_sign(const SchedulePtr& schedule, const ManagerSignoff& manager) {
    const auto sign = [&](const PlanogramPtr& planogram) {
        // A work order that has gone up took its signoff along, and a new signature would only follow it on its own.
        return planogram->questionsSubmitted ||
               (_planogramModel.setSelectedPlanogram(planogram) && _planogramModel.massSignoff(manager));
    };
    // The check before has left the last visit selected. With visits A and B, signing A first has
    // to bring the selection back from B.
    _select(schedule);
    // A visit that did not load fails here; otherwise its missing details would pass as an empty
    // list. The save comes last, once each planogram is either signed or already submitted.
    return schedule->loaded && std::ranges::all_of(planogramsOf(schedule), sign) &&
           _scheduleModel.saveSelectedSchedule();
}
