#pragma once

#include "utils/parsing/Field.h"
#include "vos/Forward.h"

#include <optional>

/// Reads the replies that are flat records.
class TextReplyParser {
public:
    static std::optional<QString> errorMessage(Field reply);
    static UserPtr user(Field reply);
    static std::optional<ScheduleList> schedules(Field reply);
    /// Whether a schedule list holds any record, a visit or one that `schedules` skips. An empty day holds none.
    static bool holdsScheduleRecords(Field reply);
    static ComponentsDataPtr componentsData(Field reply);
    static PrecallDataPtr precallData(Field reply);
};
