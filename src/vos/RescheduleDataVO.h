/*
 * Carries the dates and reasons on offer for a visit, with the store and project they concern, as
 * plain data that starts out empty or zero.
 */
#pragma once

#include "vos/Forward.h"
#include "vos/LabelValueVO.h"

/// What the portal offers for confirming or moving a visit.
struct RescheduleDataVO {
    int projectId = 0;
    QString projectName;
    int storeId = 0;
    QString retailerName;
    int retailerId = 0;
    QString storeName;
    QString address;
    QString city;
    QString state;
    bool teamLead = false;
    // Not-a-number until it is filled in, so that zero hours can be told from none given.
    double assignedHours = NOT_A_NUMBER;
    QList<LabelValueVO> dates;
    QList<LabelValueVO> reasons;
    QString termsOfAcceptance; ///< A page of HTML.

    QString toString() const {
        // One call fills in all the values together, so a "%1" inside a name stays as it is.
        return QString("[RescheduleDataVO] \nprojectId: %1\nprojectName: %2\nstoreId: %3\nretailerId: %4\n"
                       "retailerName: %5\n")
            .arg(QString::number(projectId), projectName, QString::number(storeId), QString::number(retailerId),
                 retailerName);
    }

    DRAVLIN_FIELDS(RescheduleDataVO, projectId, projectName, storeId, retailerName, retailerId, storeName, address,
                   city, state, teamLead, assignedHours, dates, reasons, termsOfAcceptance)
};
