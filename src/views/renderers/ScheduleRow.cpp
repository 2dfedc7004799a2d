#include "views/renderers/ScheduleRow.h"

#include "views/components/PortalText.h"
#include "vos/ScheduleVO.h"

ListRow scheduleRow(const ScheduleVO& schedule) {
    // The portal's words are set apart one by one, so that none of them can run the date or the id backwards.
    QString message;
    for (const QString& piece : {schedule.currentSchedule.toString("MMM-dd"), PortalText::shown(schedule.storeCity)}) {
        if (!piece.isEmpty())
            message += piece + ", ";
    }
    message += PortalText::shown(schedule.storeState);
    if (!schedule.projectStatus.isEmpty())
        message += '\n' + PortalText::shown(schedule.projectStatus);
    if (schedule.projectId != 0)
        message += "\nProject Id: " + QString::number(schedule.projectId);

    // The store's name leads, and folds on its own, so that however long it is the row's facts stay in view.
    return {.key = schedule.path(),
            .label = PortalText::shown(schedule.projectName),
            .lead = PortalText::shown(schedule.storeName),
            .message = message,
            .ownWords = true};
}
