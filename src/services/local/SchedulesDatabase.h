#pragma once

#include "services/local/RecordTable.h"
#include "vos/ScheduleVO.h"

/// The state of each visit, with the details that let it be worked offline. Details or a summary that turn out
/// damaged are reported and read as absent; the rest of the row, `availableOffline` included, reads as it was stored.
class SchedulesDatabase : public RecordTable<ScheduleTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"SchedulesDatabase"};

    SchedulesDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {"schedules", TRACKING_VIEW}) {}
};
