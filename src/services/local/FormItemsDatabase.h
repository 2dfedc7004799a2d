#pragma once

#include "services/local/RecordTable.h"
#include "vos/FormItemVO.h"

/// The counts entered for the items of the forms.
class FormItemsDatabase : public RecordTable<FormItemTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"FormItemsDatabase"};

    FormItemsDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {"formitems", TRACKING_VIEW, {"itemControlId", "type"}}) {}

    using RecordTable::replace;
    using RecordTable::replaceMultiple;
    using RecordTable::selectLastId;

    /// All the counts of one form.
    Rows selectAllByForm(const PlanogramKey& key, const QString& type) {
        return _selectRows("selectAllByForm", BY_PLANOGRAM + " AND type = ?", _keyValues(key) << type);
    }
    /// The counts of one item of a form, more than one where the form lists it more than once.
    Rows selectAllByItem(const PlanogramKey& key, const QString& type, int itemControlId) {
        return _selectRows("selectAllByItem", BY_PLANOGRAM + " AND type = ? AND itemControlId = ?",
                           _keyValues(key) << type << itemControlId);
    }
};
