#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"

#include <QDateTime>

/// The shipment of a project's components, whose receipt the rep confirms.
struct ComponentsDataVO {
    int storeId = 0;
    int storeNumber = 0;
    QString storeName;
    QString address;
    QString city;
    QString state;
    int projectId = 0;
    QString projectName;
    QDateTime currentScheduleDate;
    QString componentsReceiptDetails;

    DRAVLIN_FIELDS(ComponentsDataVO, storeId, storeNumber, storeName, address, city, state, projectId, projectName,
                   currentScheduleDate, componentsReceiptDetails)
};
