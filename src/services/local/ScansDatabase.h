#pragma once

#include "services/local/RecordTable.h"
#include "vos/ScanTO.h"

/// The codes scanned for a planogram, oldest first. Add one with `create`: a code scanned twice is two rows.
class ScansDatabase : public RecordTable<ScanTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"ScansDatabase"};

    ScansDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(
              connection, clock,
              {.name = "scans", .trackingView = TRACKING_VIEW, .selectKey = {"scan"}, .order = "createdAt, id"}) {}

    /// 0 also when they cannot be counted.
    int countAllByPlanogram(const PlanogramKey& key) {
        const QString sql = "SELECT count(*) FROM scans" + _where(BY_PLANOGRAM);
        return _selectColumn("countAllByPlanogram", sql, _keyValues(key)).value(0).toInt();
    }
};
