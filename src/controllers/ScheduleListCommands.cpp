/*
 * Traces a list's outcome, turns its records into the store's visit objects and reloads the
 * selected visit if it is among them.
 */
#include "controllers/ScheduleListCommands.h"

#include "events/TrackingEvent.h"
#include "models/schedules/ScheduleStore.h"

SchedulesModel::Schedules mergeListResult(const ServiceResponseEvent::Schedules& result, EventBus& bus,
                                          ScheduleStore& store, SelectedScheduleModel& scheduleModel) {
    const QString outcome = result.data ? QString("%1 records").arg(result.data->size()) : result.errorText();
    TrackingEvent::step("Schedule List Result", outcome).raise(bus);
    // A failed fetch gives no list at all, which callers can tell from an empty list, the answer
    // when no visits were found.
    if (!result.data)
        return std::nullopt;

    const ScheduleList schedules = store.adopt(*result.data);
    if (const SchedulePtr selected = scheduleModel.selectedSchedule(); schedules.contains(selected)) {
        scheduleModel.setSelectedSchedule(selected);
        scheduleModel.loadSelectedSchedule();
    }
    return schedules;
}
