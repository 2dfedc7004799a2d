#pragma once

#include "services/local/RecordTable.h"
#include "vos/PlanogramVO.h"

/// What the work adds to a planogram: its signoff, and what is complete and sent.
class PlanogramDatabase : public RecordTable<PlanogramTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"PlanogramDatabase"};

    PlanogramDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {"planograms", TRACKING_VIEW}) {}
};
