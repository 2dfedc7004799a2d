/*
 * Works out a visit's menu: the preliminaries that it requires, then the planograms and the
 * payroll. The constructor walks the preliminaries in order, and the first incomplete one blocks
 * whatever follows and lends it a message. Only when none is left does workOf() judge the work in
 * the store. The payroll is appended last on both paths, which payrollEnabled() relies on.
 */
#include "views/summary/mediators/StepMenu.h"

#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <algorithm>

namespace {

// Both are icon names that IconProvider's table knows, without the size suffix.
constexpr QLatin1StringView DONE{"accept"};
constexpr QLatin1StringView NOT_DONE{"x"};

/// A step that the portal may require before the work in the store.
struct Preliminary {
    bool required;
    bool complete;
    QString label;
    QString subject; ///< What its own message calls it.
    QString gotoValue;
    QString holdsUpSteps; ///< The message of the preliminaries that wait for it.
    QString holdsUpWork;  ///< The message of the planograms and the payroll while they wait for it.
    // Whether the step can still be opened once it is complete.
    bool reopens = false;
};

QList<Preliminary> preliminariesOf(const ScheduleVO& schedule) {
    // The order is that of the menu and decides which step holds up which. The last one has no
    // message for later preliminaries, because none follows it.
    QList<Preliminary> steps{
        {schedule.precallRequired, schedule.precallComplete, "Precall", "Precall", ViewTitles::PRECALL_VIEW,
         "Waiting For Precall", "Waiting For Precall"},
        {schedule.shipPopKitRequired, schedule.shipPopKitComplete, "Components", "Components",
         ViewTitles::COMPONENTS_VIEW, "Waiting For Components", "Waiting For Components Confirmation"},
        {schedule.details->ivrRequired, schedule.ivrComplete, "IVR Checkin From Store", "Checkin From Store",
         ViewTitles::IVR_VIEW, "", "Waiting For Checkin From Store", true},
    };
    // Steps that are not required go first of all, so that an incomplete one among them cannot
    // hold up the rest.
    steps.removeIf([](const Preliminary& step) { return !step.required; });
    return steps;
}

WorkorderMenuItem planogramsItem(const QString& message, bool enabled, const QString& icon) {
    return {"Planograms", message, enabled, ViewTitles::PLANOGRAMS_LIST_VIEW, icon};
}

WorkorderMenuItem payrollItem(const QString& message, bool enabled, const QString& icon) {
    return {"Payroll", message, enabled, ViewTitles::WO_PAYROLL_VIEW, icon};
}

/// The planograms and the payroll, once nothing holds them up. The planograms stay open after the payroll, since
/// their signoffs may still be missing.
std::pair<WorkorderMenuItem, WorkorderMenuItem> workOf(const ScheduleVO& schedule) {
    const int listed = int(schedule.details->planograms.size());
    // Without planograms there is nothing to count: the list can still be opened, the payroll
    // cannot, and neither shows an icon.
    if (listed == 0)
        return {planogramsItem({}, true, {}), payrollItem({}, false, {})};

    const SummaryVO summary = schedule.summary.value_or(SummaryVO{.planogramCount = listed});
    // A planogram needs its questions, images and forms, so the smallest count decides: 5, 3 and 4
    // out of 5 give "3/5 Complete".
    const int done = std::min({summary.planogramQuestionsCompleteCount, summary.planogramImagesCompleteCount,
                               summary.planogramFormsCompleteCount});
    const bool allDone = done == summary.planogramCount;

    const WorkorderMenuItem planograms =
        allDone ? planogramsItem("All Complete", true, DONE)
                : planogramsItem(QString("%1/%2 Complete").arg(done).arg(summary.planogramCount), true, NOT_DONE);
    // A confirmed payroll is closed to further entry, whatever the planograms' state.
    if (schedule.payrollConfirmed())
        return {planograms, payrollItem("Complete", false, DONE)};
    return {planograms, payrollItem(allDone ? "Ready For Payroll" : "Waiting For Workorders", allDone, NOT_DONE)};
}

} // namespace

StepMenu::StepMenu(const ScheduleVO& schedule, QDate today) {
    const QList<Preliminary> steps = preliminariesOf(schedule);
    const Preliminary* due = nullptr;
    for (const Preliminary& step : steps) {
        // Once a step is due, later ones are closed even if they are complete. With an incomplete
        // precall, a required check-in reads "Waiting For Precall" and shows "x".
        if (due) {
            _items.append({step.label, due->holdsUpSteps, false, step.gotoValue, NOT_DONE});
        } else if (step.complete) {
            _items.append({step.label, step.subject + " Complete", step.reopens, step.gotoValue, DONE});
        } else {
            _items.append({step.label, step.subject + " Incomplete", true, step.gotoValue, NOT_DONE});
            // Points into the list, which must therefore stay unchanged for as long as the pointer
            // is used.
            due = &step;
        }
    }
    if (due) {
        _items << planogramsItem(due->holdsUpWork, false, NOT_DONE) << payrollItem(due->holdsUpWork, false, NOT_DONE);
        return;
    }

    auto [planograms, payroll] = workOf(schedule);
    // The limit is the start of tomorrow, and a visit at exactly that time still passes. If today
    // is the 10th, the 11th at 00:00 is open and the 11th at 09:00 is held back. Only the
    // planograms are replaced, and they keep their icon.
    if (schedule.currentSchedule.isValid() && schedule.currentSchedule > today.addDays(1).startOfDay())
        planograms = planogramsItem("Project is Future Dated", false, planograms.icon);
    _items << planograms << payroll;
}
