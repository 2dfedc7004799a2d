#pragma once

#include "services/local/RecordTable.h"
#include "vos/AnswerVO.h"

/// The answers to a planogram's own questions, and those of each pass over an audited line. A missing form type, UPC
/// or session is written and matched as the empty text; an answer without a label is refused.
class AnswersDatabase : public RecordTable<AnswerTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"AnswersDatabase"};

    AnswersDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock,
                      {"answers", TRACKING_VIEW, {"questionId", "formType", "itemControlId", "listing", "session"}}) {}

    /// The answers to all the lines of one audit or, with no form type, those to the planogram's own questions.
    Rows selectAllByForm(const PlanogramKey& key, const QString& formType = {});

    /// The answers to the line of an audit that this answer's planogram, form type, item and listing name. With
    /// `byUpc`, those that were stored for its UPC before the listings of an item were told apart come too.
    Rows selectAllByLine(const AnswerTO& line, bool byUpc);

    /// Gives the rows of this answer's session that go by its UPC alone the answer's item and listing.
    [[nodiscard]] bool placeSession(const AnswerTO& answer);

    /// The questions of the planogram, its own and its audits', that have a stored answer.
    Read<QSet<int>> selectQuestionIds(const PlanogramKey& key);

private:
    AnswerTO _asStored(AnswerTO row) const override;
};
