#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"
#include "vos/Keys.h"

/// A member of a visit's team.
struct TeamMemberVO {
    int repControlId = 0;
    int providerId = 0;
    QString firstName;
    QString lastName;
    QString phone;
    QString email;
    bool teamLead = false;
    double assignedHours = NOT_A_NUMBER;
    double repActualMinutes = NOT_A_NUMBER;
    bool isDM = false;
    int timeWorked = -1;  ///< Minutes for the payroll; -1 until they are entered.
    bool calcDTM = false; ///< Sent with the payroll.

    QString fullName() const {
        return firstName.isEmpty() || lastName.isEmpty() ? firstName + lastName : firstName + ' ' + lastName;
    }

    DRAVLIN_FIELDS(TeamMemberVO, repControlId, providerId, firstName, lastName, phone, email, teamLead, assignedHours,
                   repActualMinutes, isDM, timeWorked, calcDTM)
};

/// A row of the teammembers table.
struct TeamMemberTO : ScheduleKey, RowStamp {
    int repControlId = 0;
    int providerId = 0;
    int timeWorked = 0;

    DRAVLIN_FIELDS(TeamMemberTO, id, retailerId, divisionId, storeId, projectId, orderControlId, repControlId,
                   providerId, timeWorked, createdAt, updatedAt)
};
