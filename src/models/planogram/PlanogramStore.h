#pragma once

#include "vos/Forward.h"

#include <QSet>
#include <QString>

#include <optional>

class AnswersDatabase;
class PlanogramDatabase;

/// Carries the work on a planogram between its objects and its rows. Each operation says whether it succeeded, and
/// none does for a planogram that belongs to no visit. Where nothing is stored, the objects stay as they are.
class PlanogramStore {
public:
    PlanogramStore(PlanogramDatabase& planograms, AnswersDatabase& answers)
        : _planograms(planograms), _answers(answers) {}

    [[nodiscard]] bool restore(PlanogramVO& planogram);
    [[nodiscard]] bool restoreAnswers(const PlanogramVO& planogram, const QList<QuestionPtr>& questions);
    /// The questions, the planogram's own and its audits', that have a stored answer. None when they cannot be read.
    std::optional<QSet<int>> answeredQuestions(const PlanogramVO& planogram);

    [[nodiscard]] bool save(const PlanogramVO& planogram);
    /// Stores the answer's label and the portal's id for it. The answer must have a label.
    [[nodiscard]] bool saveAnswer(const PlanogramVO& planogram, const QuestionVO& question, const AnswerVO& answer);

private:
    PlanogramDatabase& _planograms;
    AnswersDatabase& _answers;
};
