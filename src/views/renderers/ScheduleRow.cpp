#include "views/renderers/ScheduleRow.h"

#include "views/components/PortalText.h"
#include "vos/ScheduleVO.h"

ListRow scheduleRow(const ScheduleVO& schedule) {
    // The portal's words are set apart, so that none of them can run the date or the id backwards.
    QString message;
    for (const QString& piece : {PortalText::shown(schedule.storeName), schedule.currentSchedule.toString("MMM-dd"),
                                 PortalText::shown(schedule.storeCity)}) {
        if (!piece.isEmpty())
            message += piece + ", ";
    }
    message += PortalText::shown(schedule.storeState);
    if (!schedule.projectStatus.isEmpty())
        message += '\n' + PortalText::shown(schedule.projectStatus);
    if (schedule.projectId != 0)
        message += "\nProject Id: " + QString::number(schedule.projectId);

    return {.key = schedule.path(), .label = schedule.projectName, .message = message};
}
