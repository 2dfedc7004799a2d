#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"

#include <QDateTime>

/// Everything that is needed to work a visit offline.
struct ScheduleDetailsVO {
    int projectId = 0;
    QString projectName;
    int retailerId = 0;
    QString retailerName;
    int divisionId = 0;
    QString divisionName;
    QString storeNumber;
    QString storeName;
    QString storeAddress;
    QString storeCity;
    QString storeState;
    QString storePhone;
    int storeId = 0;
    int storeControlId = 0;
    QString projectDescription;
    int rOrderControlId = 0;
    int oOrderControlId = 0;
    QString rescheduleString; ///< The field that holds the two ids above, as the portal sent it.
    QDateTime currentSchedule;
    double totalProjectMinutes = NOT_A_NUMBER;
    bool ivrRequired = false;   ///< The rep must check in from the store.
    bool showWorkorder = false; ///< The visit is worked in the app, not on the portal's own page.
    QString progressLabel;
    int projectStatusId = 0;
    QString projectStatusString;
    QString storeSignoffName;
    QString storeSignoffPosition;
    QString storeSignoffDate;
    QString storeSignoffComments;
    QList<TeamMemberPtr> teamMembers;
    QList<PlanogramPtr> planograms;
    QList<DocPtr> trainingDocs;
    QString carrier;
    QString expectedDeliveryDate;
    QString actualNumber;

    std::weak_ptr<ScheduleVO> schedule; ///< Set when the details are laid onto a visit.

    /// The minutes that the planograms' signoffs recorded, which the payroll shares out.
    int signedOffMinutes() const;
    /// The minutes that the team members have been given.
    qint64 sharedMinutes() const;

    QString toString() const;

    DRAVLIN_FIELDS(ScheduleDetailsVO, projectId, projectName, retailerId, retailerName, divisionId, divisionName,
                   storeNumber, storeName, storeAddress, storeCity, storeState, storePhone, storeId, storeControlId,
                   projectDescription, rOrderControlId, oOrderControlId, rescheduleString, currentSchedule,
                   totalProjectMinutes, ivrRequired, showWorkorder, progressLabel, projectStatusId, projectStatusString,
                   storeSignoffName, storeSignoffPosition, storeSignoffDate, storeSignoffComments, teamMembers,
                   planograms, trainingDocs, carrier, expectedDeliveryDate, actualNumber)
};
