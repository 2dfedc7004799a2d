#include "services/local/AnswersDatabase.h"

#include "services/local/ColumnValue.h"

AnswersDatabase::Rows AnswersDatabase::selectAllByForm(const PlanogramKey& key, const QString& formType) {
    return _selectRows("selectAllByForm", BY_PLANOGRAM + " AND formType = ?",
                       _keyValues(key) << ColumnValue::orEmpty(formType));
}

AnswersDatabase::Rows AnswersDatabase::selectAllBySession(const QString& session) {
    return _selectRows("selectAllBySession", "session = ?", {session});
}

Read<QStringList> AnswersDatabase::selectSessionsByAnswer(const AnswerTO& answer) {
    const AnswerTO key = _asStored(answer);
    const Read<QVariantList> column =
        _selectColumn("selectSessionsByAnswer",
                      "SELECT session FROM answers WHERE " + BY_PLANOGRAM +
                          " AND formType = ? AND upc = ? GROUP BY session ORDER BY min(id)",
                      _keyValues(key.planogramKey()) << key.formType << key.upc);

    QStringList sessions;
    for (const QVariant& session : column)
        sessions << session.toString();
    return {sessions, column.failed};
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
