#include "vos/ScheduleDetailsVO.h"

QString ScheduleDetailsVO::toString() const {
    return QString("[ScheduleDetailsVO] \nprojectId: %1\nprojectName: %2\nstoreId: %3\nretailerId: %4\n"
                   "retailerName: %5\ndivisionId: %6\ndivisionName: %7")
        .arg(QString::number(projectId), projectName, QString::number(storeId), QString::number(retailerId),
             retailerName, QString::number(divisionId), divisionName);
}
