/*
 * Adds up the signed-off minutes and the team's shares, which ScheduleVO::payrollConfirmed
 * compares.
 */
#include "vos/ScheduleDetailsVO.h"

#include "vos/PlanogramVO.h"
#include "vos/TeamMemberVO.h"

#include <limits>

int ScheduleDetailsVO::signedOffMinutes() const {
    qint64 total = 0;
    // A planogram with no minutes chosen holds -1 and must count as 0: 30, -1 and 45 make 75.
    for (const PlanogramPtr& planogram : planograms)
        total += std::max(planogram->selectedTotalTeamMinutes, 0);
    // Summed in 64 bits and then capped, since adding up in an int could overflow.
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

qint64 ScheduleDetailsVO::sharedMinutes() const {
    qint64 shared = 0;
    for (const TeamMemberPtr& member : teamMembers)
        shared += std::max(member->timeWorked, 0);
    return shared;
}

QString ScheduleDetailsVO::toString() const {
    return QString("[ScheduleDetailsVO] \nprojectId: %1\nprojectName: %2\nstoreId: %3\nretailerId: %4\n"
                   "retailerName: %5\ndivisionId: %6\ndivisionName: %7")
        .arg(QString::number(projectId), projectName, QString::number(storeId), QString::number(retailerId),
             retailerName, QString::number(divisionId), divisionName);
}
