#pragma once

#include "services/local/RecordTable.h"
#include "vos/ErrorTO.h"

/// The records of the error report. Its own failures raise no event, which could only ask for another record.
class ErrorsDatabase : public RecordTable<ErrorTO> {
public:
    ErrorsDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {.name = "errors", .selectKey = {"id"}}) {}

    Found select(int id) { return _selectById("select", id); }

    Rows selectAllActualErrors() {
        return _selectRows("selectAllActualErrors", "errorType IN ('error', 'fatal', 'sqlError')");
    }
};
