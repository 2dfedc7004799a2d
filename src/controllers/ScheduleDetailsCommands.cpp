/*
 * Gives a visit its newly fetched details without losing what was already done on it. The old
 * details are swapped for the new, work is carried over from memory and from the device's store,
 * and the visit is then saved for offline use. A failed fetch ends early and leaves the details
 * the visit had. The model hears of the end of the load on either path.
 */
#include "controllers/ScheduleDetailsCommands.h"

#include "events/RequestDataEvent.h"
#include "events/TrackingEvent.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/schedules/DetailsRefresh.h"
#include "models/schedules/ScheduleStore.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

void GetScheduleDetailsCompleteCommand::execute(const ServiceResult<ScheduleDetailsPtr>& result) const {
    TrackingEvent::step("Schedule Details Result", result.data ? result.data->toString() : result.errorText())
        .raise(bus);

    const SchedulePtr& schedule = result.extra.schedule;
    if (!result.data) {
        scheduleModel.selectedScheduleLoaded(schedule, result.errorText());
        return;
    }

    store.catchUp(schedule);
    _attach(schedule, result.data);
    // The flag is raised before the save, so that the save sees it set. If the save fails, it
    // falls back to its earlier value: a visit that was available stays so, and one that was not
    // goes back to false.
    const bool wasAvailable = std::exchange(schedule->availableOffline, true);
    const bool saved = scheduleModel.saveSchedule(schedule);
    schedule->availableOffline = saved || wasAvailable;
    scheduleModel.selectedScheduleLoaded(schedule, saved ? QString() : SelectedScheduleModel::NOT_STORED_ERROR);
}

void GetScheduleDetailsCompleteCommand::_attach(const SchedulePtr& schedule, const ScheduleDetailsPtr& details) const {
    details->schedule = schedule;
    // Keeps the old details alive to the end of the method: planograms and documents are carried
    // over before the dispatch, the team after it.
    const ScheduleDetailsPtr earlier = std::exchange(schedule->details, details);
    if (earlier) {
        DetailsRefresh::keepPlanograms(*earlier, *details, planogramModel.selectedPlanogram());
        DetailsRefresh::keepDocuments(*earlier, *details);
    }
    bus.dispatch(RequestDataEvent::GET_LOCAL_SCHEDULE_DATA, schedule);
    if (earlier)
        DetailsRefresh::keepTeam(*earlier, *details);
}

void GetLocalScheduleDataCommand::execute(const SchedulePtr& schedule) const {
    // Stands as it is for a visit without details, which has nothing to restore. Otherwise the
    // outcome of the restore replaces it below.
    schedule->loaded = true;
    const ScheduleDetailsPtr details = schedule->details;
    if (!details)
        return;

    // The open one was restored when it was opened, and may hold entries that are not stored yet.
    const PlanogramPtr open = planogramModel.selectedPlanogram();
    bool restored = planogramModel.loadPlanograms(schedule, details, open);
    // loadForms stands to the left of &&, so the forms of later planograms are loaded even after
    // one has failed. A single failure still makes `restored` false for good.
    for (const PlanogramPtr& planogram : std::as_const(details->planograms)) {
        if (planogram != open)
            restored = formModel.loadForms(planogram) && restored;
    }
    // One failed part marks the whole visit as not loaded, and its summary is then left alone
    // rather than worked out from incomplete work.
    schedule->loaded = restored;
    scheduleModel.handleTeamMembers(*schedule, *details);

    // The stored summary lags behind if the app was ended between a planogram's save and the visit's.
    if (schedule->loaded)
        schedule->summary = ScheduleStore::summarize(*schedule);
}
