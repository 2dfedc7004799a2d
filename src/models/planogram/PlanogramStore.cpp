#include "models/planogram/PlanogramStore.h"

#include "services/local/AnswersDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "utils/parsing/ComputedAnswers.h"
#include "vos/AnswerVO.h"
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

/// A choice that the portal no longer offers under its label, such as a date that has gone by or a choice renamed, is
/// still the rep's answer, and goes up with the id that it was given. It leads on as the choice that now has that id
/// does; failing one, where every choice on offer does, as a date's do, and otherwise nowhere.
AnswerPtr keptAnswer(const QuestionPtr& question, const AnswerTO& stored) {
    const QList<AnswerPtr>& offered = question->answers;
    AnswerPtr kept = givenAnswer(question, stored.label.value_or(""));
    kept->id = stored.answerId.value_or("");
    const auto sameId = std::ranges::find_if(
        offered, [&](const AnswerPtr& each) { return !kept->id.isEmpty() && each->id == kept->id; });
    if (sameId != offered.end()) {
        kept->gotoQuestionId = (*sameId)->gotoQuestionId;
        kept->signOffHours = (*sameId)->signOffHours;
        return kept;
    }
    const int next = offered.constFirst()->gotoQuestionId;
    if (std::ranges::all_of(offered, [&](const AnswerPtr& each) { return each->gotoQuestionId == next; }))
        kept->gotoQuestionId = next;
    return kept;
}

/// Gives the question the answer stored for it. An offered choice stands for it only under the same label and, where
/// the row holds one, the same id: by id alone a date's choice would move on by a day, its id being its place.
void restoreAnswer(const QuestionPtr& question, const AnswerTO& stored) {
    const QList<AnswerPtr>& offered = question->answers;
    const QString label = stored.label.value_or("");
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
        const QString id = stored.answerId.value_or("");
        const auto found = std::ranges::find_if(
            offered, [&](const AnswerPtr& each) { return each->label == label && (id.isEmpty() || each->id == id); });
        question->answer = found != offered.end() ? *found : keptAnswer(question, stored);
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
    QHash<int, AnswerTO> stored;
    for (const AnswerTO& row : rows)
        stored.insert(row.questionId, row);
    for (const QuestionPtr& question : questions) {
        if (const auto row = stored.constFind(question->questionId); row != stored.cend())
            restoreAnswer(question, *row);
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

bool PlanogramStore::saveAnswer(const PlanogramVO& planogram, const QuestionVO& question, const AnswerVO& answer) {
    const auto key = planogram.planogramKey();
    if (!key)
        return false;
    AnswerTO row{*key, {}, question.questionId, answer.label};
    row.answerId = answer.id;
    return _answers.save(row);
}
