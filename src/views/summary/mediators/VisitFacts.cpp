/*
 * Turns a schedule into the texts that the summary shows. What the schedule itself holds is filled
 * in first, and what its details hold is added if they are there.
 */
#include "views/summary/mediators/VisitFacts.h"

#include "utils/NumberText.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

#include <QLocale>

VisitFacts VisitFacts::of(const ScheduleVO& schedule) {
    VisitFacts facts{
        .projectName = schedule.projectName,
        .projectId = QString::number(schedule.projectId),
        .storeName = schedule.storeName,
        .storeId = QString::number(schedule.storeId),
        .address = schedule.storeCity + ", " + schedule.storeState,
        .date = QLocale::c().toString(schedule.currentSchedule.date(), "ddd MMM d yyyy"),
        .time = NumberText::of(schedule.totalMinutes, " min"),
        .teamLead = schedule.teamLead,
    };
    // The remaining fields keep their defaults: empty texts, zero counts and hasDetails false.
    if (!schedule.details)
        return facts;

    const ScheduleDetailsVO& details = *schedule.details;
    facts.hasDetails = true;
    // Builds on the city and state set above, so it must follow them. Trimming removes the leading
    // space that an empty street address would leave.
    facts.address = (details.storeAddress + ' ' + facts.address).trimmed();
    facts.description = details.projectDescription;
    facts.status = details.projectStatusString;
    facts.signoffName = details.storeSignoffName;
    facts.signoffPosition = details.storeSignoffPosition;
    facts.signoffDate = details.storeSignoffDate;
    facts.signoffComments = details.storeSignoffComments;
    facts.carrier = details.carrier;
    facts.expectedDeliveryDate = details.expectedDeliveryDate;
    facts.actualNumber = details.actualNumber;
    facts.teamSize = int(details.teamMembers.size());
    facts.documentCount = int(details.trainingDocs.size());
    return facts;
}
