#pragma once

#include "vos/Fields.h"
#include "vos/Keys.h"

/// A row of the scans table. Its `createdAt` is sent as the time of the scan.
struct ScanTO : PlanogramKey, RowStamp {
    QString scan;

    DRAVLIN_FIELDS(ScanTO, id, retailerId, divisionId, storeId, projectId, orderControlId, planoId, scan, createdAt,
                   updatedAt)
};
