#include "models/planogram/PlanogramStore.h"

#include "services/local/AnswersDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "utils/parsing/ComputedAnswers.h"
#include "vos/QuestionVO.h"

#include <algorithm>

namespace {

/// A choice that the portal no longer offers is still the rep's.
void restoreChoice(std::optional<LabelValueVO>& chosen, const QList<LabelValueVO>& choices, const QString& data) {
    if (!data.isEmpty())
        chosen = LabelValueVO::keptByData(choices, data);
}

QString dataOf(const std::optional<LabelValueVO>& chosen) {
    return chosen ? chosen->data : "";
}

/// Whether the rep supplies the label, in which case the question's first answer only carries the branch.
bool takesAnyLabel(const QuestionVO& question) {
    return question.formElement == QuestionVO::TEXT_INPUT_ELEMENT ||
           question.formElement == QuestionVO::TEXT_AREA_ELEMENT ||
           (question.formElement == QuestionVO::RADIO_ELEMENT && question.isPhoto());
}

/// An answer of the rep's own that none of those offered stands for. It has no id and leads nowhere.
AnswerPtr givenAnswer(const QuestionPtr& question, const QString& label) {
    return std::make_shared<AnswerVO>(AnswerVO{.question = question, .label = label});
}

/// A choice that the portal no longer offers, such as a date that has gone by, is still the rep's answer. It leads on
/// where every choice on offer does, as a date's do, and otherwise nowhere.
AnswerPtr keptAnswer(const QuestionPtr& question, const QString& label) {
    AnswerPtr kept = givenAnswer(question, label);
    const int next = question->answers.constFirst()->gotoQuestionId;
    if (std::ranges::all_of(question->answers, [&](const AnswerPtr& each) { return each->gotoQuestionId == next; }))
        kept->gotoQuestionId = next;
    return kept;
}

void restoreAnswer(const QuestionPtr& question, const QString& label) {
    const QList<AnswerPtr>& offered = question->answers;
    if (question->takesBarePhoto()) {
        question->answer = givenAnswer(question, label);
    } else if (offered.isEmpty()) {
        if (question->formElement != QuestionVO::SELECT_ELEMENT)
            return;
        question->answer = ComputedAnswers::withLabel(question, label);
        question->gotoQuestionId = question->answer->gotoQuestionId;
    } else if (takesAnyLabel(*question)) {
        question->answer = offered.first();
        question->answer->label = label;
    } else {
        const auto found = std::ranges::find_if(offered, [&](const AnswerPtr& each) { return each->label == label; });
        question->answer = found != offered.end() ? *found : keptAnswer(question, label);
    }
}

} // namespace

bool PlanogramStore::restore(PlanogramVO& planogram) {
    const auto key = planogram.planogramKey();
    if (!key)
        return false;

    const PlanogramDatabase::Found row = _planograms.select({*key});
    if (row) {
        // What the portal has accepted stays sent, even if that could not be written down.
        const bool questionsSubmitted = planogram.questionsSubmitted || row->questionsSubmitted;
        static_cast<PlanogramState&>(planogram) = *row;
        planogram.questionsSubmitted = questionsSubmitted;
        restoreChoice(planogram.selectedManagerTitle, planogram.managerTitles, row->selectedManagerTitle);
        restoreChoice(planogram.selectedSignoffDateString, planogram.signoffDates, row->selectedSignoffDateString);
    }
    return !row.failed;
}

bool PlanogramStore::restoreAnswers(const PlanogramVO& planogram, const QList<QuestionPtr>& questions) {
    const auto key = planogram.planogramKey();
    if (!key)
        return false;

    const AnswersDatabase::Rows rows = _answers.selectAllByForm(*key);
    QHash<int, QString> labels;
    for (const AnswerTO& row : rows)
        labels.insert(row.questionId, row.label.value_or(""));
    for (const QuestionPtr& question : questions) {
        if (labels.contains(question->questionId))
            restoreAnswer(question, labels.value(question->questionId));
    }
    return !rows.failed;
}

std::optional<QSet<int>> PlanogramStore::answeredQuestions(const PlanogramVO& planogram) {
    const auto key = planogram.planogramKey();
    if (!key)
        return std::nullopt;
    Read<QSet<int>> questions = _answers.selectQuestionIds(*key);
    return questions.failed ? std::nullopt : std::optional<QSet<int>>(std::move(questions));
}

bool PlanogramStore::save(const PlanogramVO& planogram) {
    const auto key = planogram.planogramKey();
    if (!key)
        return false;
    PlanogramTO row{
        *key, planogram, {}, dataOf(planogram.selectedManagerTitle), dataOf(planogram.selectedSignoffDateString)};
    return _planograms.save(row);
}

bool PlanogramStore::saveAnswer(const PlanogramVO& planogram, const QuestionVO& question, const QString& label) {
    const auto key = planogram.planogramKey();
    if (!key)
        return false;
    AnswerTO row{*key, {}, question.questionId, label};
    return _answers.save(row);
}
