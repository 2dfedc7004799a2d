/*
 * Builds a read-only list of what the selected visit will ask. Each planogram becomes a separator
 * followed by one row for each question, whose message is worked out from the question's form
 * element. The list is built anew when the selection changes.
 */
#include "views/summary/mediators/ReviewMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/SelectedScheduleModel.h"
#include "utils/ConversionUtil.h"
#include "utils/NumberText.h"
#include "vos/AnswerVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

#include <cmath>

namespace {

QString answerLines(const QuestionVO& question, const QString& bullet) {
    QStringList lines;
    for (const AnswerPtr& answer : question.answers)
        lines << bullet + answer->label.value_or(QString());
    // The labels "Yes" and "No" with the bullet "- " give "- Yes" and "- No" on two lines. An
    // answer without a label counts as empty text, and trimming removes the blank lines that such
    // answers leave at either end when there is no bullet.
    return lines.join('\n').trimmed();
}

QString rangeOf(const QuestionPtr& question) {
    // The ends of a time range count quarter hours, which tell the rep nothing.
    if (question->questionTypeId == QuestionVO::QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT) {
        const QList<AnswerPtr> times = ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(question);
        // The first and last times stand for the whole range; both need a label, as it is read
        // without a check.
        return times.isEmpty() ? QString() : *times.first()->label + " - " + *times.last()->label;
    }
    return NumberText::of(question->minValue) + " - " + NumberText::of(question->maxValue);
}

QString answersOf(const QuestionPtr& question) {
    // The portal may send a photo question as a choice with one placeholder answer.
    if (question->isPhoto())
        return {};

    const QString& element = question->formElement;
    if (element == QuestionVO::TEXT_INPUT_ELEMENT || element == QuestionVO::TEXT_AREA_ELEMENT)
        return answerLines(*question, "");

    const bool isSelect = element == QuestionVO::SELECT_ELEMENT;
    // NaN marks a bound that is not set. A select needs both bounds to count as a range; with one
    // or none its answers are listed like those of a radio question.
    if (isSelect && !std::isnan(question->minValue) && !std::isnan(question->maxValue))
        return rangeOf(question);
    return isSelect || element == QuestionVO::RADIO_ELEMENT ? answerLines(*question, "- ") : QString();
}

} // namespace

void ReviewMediator::onRegister() {
    ViewMediatorBase::onRegister();
    // The whole list depends on the selection, so a change runs the same method that fills it at
    // first.
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, &ReviewMediator::setViewOnce);
}

void ReviewMediator::setViewOnce() {
    QList<ListRow> rows;
    if (const SchedulePtr schedule = _scheduleModel.selectedSchedule(); schedule && schedule->details) {
        // Subclasses can put their own rows on top here. Two planograms with three questions and
        // one question add six rows below them: two separators and four questions.
        rows = introduction(*schedule->details);
        for (const PlanogramPtr& planogram : std::as_const(schedule->details->planograms)) {
            rows.append({.label = planogram->planoDescription, .separator = true});
            for (const QuestionPtr& question : std::as_const(planogram->questions))
                rows.append({.label = question->questionText, .message = answersOf(question)});
        }
    }
    // Also runs without a visit or its details, so that the rows of an earlier visit are cleared.
    _tasks->setRows(rows);
}
