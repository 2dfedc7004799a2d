#pragma once

#include "vos/Forward.h"
#include "vos/IntRange.h"
#include "vos/Keys.h"

#include <optional>

/// One item of a form.
struct FormItemVO {
    static constexpr int NO_COUNT = -1;

    int itemControlId = 0;
    int count = 0; ///< Starts at NO_COUNT, except on an inventory.
    QString popCategoryDescription;
    QString upc;
    QString mfgModelNumber;
    int mfgModelId = 0;
    QString itemDescription;
    QString custItemNumber;
    QString planoItemLocation;
    int packSize = 0;
    int min = 0;
    int max = 0;
    std::optional<IntRange> orderRange; ///< The counts on offer; none for an item that is only ticked.

    QList<AnswerSetPtr> answerSets;
    bool questionsComplete = false;
    bool loaded = false;

    /// A copy that shares this item's answer sets.
    FormItemPtr clone() const {
        auto copy = std::make_shared<FormItemVO>(*this);
        copy->questionsComplete = false;
        copy->loaded = true;
        return copy;
    }

    DRAVLIN_FIELDS(FormItemVO, itemControlId, count, popCategoryDescription, upc, mfgModelNumber, mfgModelId,
                   itemDescription, custItemNumber, planoItemLocation, packSize, min, max, orderRange)
};

/// A row of the formitems table.
struct FormItemTO : PlanogramKey, RowStamp {
    int itemControlId = 0;
    QString type; ///< The form's.
    int count = 0;

    DRAVLIN_FIELDS(FormItemTO, id, retailerId, divisionId, storeId, projectId, orderControlId, planoId, itemControlId,
                   type, count, createdAt, updatedAt)
};
