/*
 * Keeps one kind of record per planogram and form type, leaving the SQL to RecordTable.
 */
#pragma once

#include "services/local/RecordTable.h"
#include "vos/FormVO.h"

/// Whether each form is confirmed, skipped or sent.
class FormsDatabase : public RecordTable<FormTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"FormsDatabase"};

    FormsDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {"forms", TRACKING_VIEW, {"type"}}) {}

    using RecordTable::replace;
    using RecordTable::replaceMultiple;
    using RecordTable::selectLastId;

    // The record passed on carries just the planogram key and the type; its second member keeps
    // its default.
    Found selectByValues(const PlanogramKey& key, const QString& type) { return select({key, {}, type}); }
};
