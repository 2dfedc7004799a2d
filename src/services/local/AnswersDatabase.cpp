/*
 * Finds answers by planogram and form type, then by item and listing or by UPC alone. Rows without
 * a listing are reached by their UPC until placeSession gives them an item and a listing. Texts
 * are brought to their stored form before they are bound, so that a missing one still matches.
 */
#include "services/local/AnswersDatabase.h"

#include "services/local/ColumnValue.h"

#include <algorithm>

namespace {

// Takes two bound values, form type and then UPC, after those of BY_PLANOGRAM.
const QString BY_UPC_ALONE = " AND formType = ? AND upc = ? AND listing = " + QString::number(AnswerTO::NO_LISTING);

} // namespace

AnswersDatabase::Rows AnswersDatabase::selectAllByForm(const PlanogramKey& key, const QString& formType) {
    return _selectRows("selectAllByForm", BY_PLANOGRAM + " AND formType = ?",
                       _keyValues(key) << ColumnValue::orEmpty(formType));
}

AnswersDatabase::Rows AnswersDatabase::selectAllByLine(const AnswerTO& line, bool byUpc) {
    const AnswerTO key = _asStored(line);
    Rows rows = _selectRows("selectAllByLine", BY_PLANOGRAM + " AND formType = ? AND itemControlId = ? AND listing = ?",
                            _keyValues(key.planogramKey()) << key.formType << key.itemControlId << key.listing);
    if (!byUpc || rows.failed)
        return rows;

    const Rows earlier = _selectRows("selectAllByUpc", BY_PLANOGRAM + BY_UPC_ALONE,
                                     _keyValues(key.planogramKey()) << key.formType << key.upc);
    rows << earlier;
    // The first query has succeeded by now, so the second alone decides whether the result is
    // complete.
    rows.failed = earlier.failed;
    // The two results were appended one after the other; sorting by id merges them into one
    // sequence.
    std::ranges::sort(rows, {}, &AnswerTO::id);
    return rows;
}

bool AnswersDatabase::placeSession(const AnswerTO& answer) {
    const AnswerTO key = _asStored(answer);
    // Values are bound in the order of the question marks: the new item and listing, then the
    // planogram, form type, UPC and session.
    return _run("placeSession",
                "UPDATE answers SET itemControlId = ?, listing = ? WHERE " + BY_PLANOGRAM + BY_UPC_ALONE +
                    " AND session = ?",
                QVariantList{key.itemControlId, key.listing} << _keyValues(key.planogramKey()) << key.formType
                                                             << key.upc << key.session);
}

Read<QSet<int>> AnswersDatabase::selectQuestionIds(const PlanogramKey& key) {
    const Read<QVariantList> column = _selectColumn(
        "selectQuestionIds", "SELECT DISTINCT questionId FROM answers WHERE " + BY_PLANOGRAM, _keyValues(key));

    QSet<int> questions;
    for (const QVariant& question : column)
        questions << question.toInt();
    return {questions, column.failed};
}

AnswerTO AnswersDatabase::_asStored(AnswerTO row) const {
    for (QString* text : {&row.formType, &row.upc, &row.session})
        *text = ColumnValue::orEmpty(*text);
    return row;
}
