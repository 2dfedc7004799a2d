#pragma once

#include "services/local/RecordTable.h"
#include "vos/AnswerVO.h"

/// The answers to a planogram's own questions, and those of each pass over an audited item. A missing form type, UPC
/// or session is written and matched as the empty text; an answer without a label is refused.
class AnswersDatabase : public RecordTable<AnswerTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"AnswersDatabase"};

    AnswersDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {"answers", TRACKING_VIEW, {"questionId", "formType", "upc", "session"}}) {}

    /// The answers to all the items of one audit or, with no form type, those to the planogram's own questions.
    Rows selectAllByForm(const PlanogramKey& key, const QString& formType = {});

    /// The answers that have this session, whichever item they belong to.
    Rows selectAllBySession(const QString& session);

    /// The sessions stored for this answer's planogram, form type and UPC, the first stored first.
    Read<QStringList> selectSessionsByAnswer(const AnswerTO& answer);

    /// The questions of the planogram, its own and its audits', that have a stored answer.
    Read<QSet<int>> selectQuestionIds(const PlanogramKey& key);

private:
    AnswerTO _asStored(AnswerTO row) const override;
};
