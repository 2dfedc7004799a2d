#include "views/renderers/ScheduleRow.h"

#include "vos/ScheduleVO.h"

ListRow scheduleRow(const ScheduleVO& schedule) {
    QString message;
    for (const QString& piece : {schedule.storeName, schedule.currentSchedule.toString("MMM-dd"), schedule.storeCity}) {
        if (!piece.isEmpty())
            message += piece + ", ";
    }
    message += schedule.storeState;
    if (!schedule.projectStatus.isEmpty())
        message += '\n' + schedule.projectStatus;
    if (schedule.projectId != 0)
        message += "\nProject Id: " + QString::number(schedule.projectId);

    return {.key = schedule.path(), .label = schedule.projectName, .message = message};
}
