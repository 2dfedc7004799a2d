#pragma once

#include "vos/Forward.h"

#include <QString>

class Record;

/// Makes the answers of a question that carries a range in place of a list.
class ComputedAnswers {
public:
    static constexpr int SLOT_MINUTES = 15;
    static constexpr int LAST_SLOT = 24 * 60 / SLOT_MINUTES - 1;

    /// A new answer with the branch, signoff hours and id that the question's `metadata` gives all its answers.
    static AnswerPtr withLabel(const QuestionPtr& question, const QString& label);

    /// One answer for each time of day in the question's range.
    static QList<AnswerPtr> timeSlots(const QuestionPtr& question);

    /// Sets an answer's branch and signoff hours, and its id when the metadata has one.
    static void applyMetadata(const Record& metadata, AnswerVO& answer);
};
