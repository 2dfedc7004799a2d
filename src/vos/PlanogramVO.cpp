/*
 * Ties a planogram to its visit, through a weak reference, for storage keys and for the requests
 * sent to the portal. addKeysTo puts the identifying keys into a request, and toQuestionsSendData
 * builds on it with the signoff and the answers.
 */
#include "vos/PlanogramVO.h"

#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleVO.h"

std::optional<PlanogramKey> PlanogramVO::planogramKey() const {
    const SchedulePtr visit = schedule.lock();
    // No key is given once the visit is gone or retired, so callers must handle an empty result.
    if (!visit || visit->retired)
        return std::nullopt;
    return PlanogramKey{visit->scheduleKey(), planoId};
}

void PlanogramVO::addKeysTo(RequestObject& request) const {
    // If the visit is gone, its keys are left out and only the planogram's number is set.
    if (const SchedulePtr visit = schedule.lock())
        visit->addKeysTo(request);
    request.set("plano_id_no", planoId);
}

RequestObject PlanogramVO::toQuestionsSendData(RequestObject request) const {
    addKeysTo(request);
    request.set("hdnactualallowedhours", "");
    request.set("hours_over_plan_explain", "");
    request.set("store_signoff_name", signoffName);
    request.set("store_signoff_position", selectedManagerTitle ? selectedManagerTitle->data : "");
    request.set("store_signoff_comments", signoffManagerComments);
    request.set("store_signoff_date", selectedSignoffDateString ? selectedSignoffDateString->data : "");
    // Minutes, whatever the key says.
    request.set("store_signoff_actual_hours", selectedTotalTeamMinutes);
    request.set("rep_comments", signoffRepComments);
    request.set("recordcount", int(questions.size()));
    // With no questions the request ends at a recordcount of 0, without the enable_question keys.
    if (questions.isEmpty())
        return request;

    QStringList ids;
    for (const QuestionPtr& question : questions) {
        // Added before n is taken, so numbering starts at 1: questions 41 and 57 become
        // question_id_no1 and question_id_no2, and the list below reads "41, 57".
        ids << QString::number(question->questionId);
        const QString n = QString::number(ids.size());
        const AnswerPtr& answer = question->answer;
        request.set("question_id_no" + n, question->questionId);
        request.set("question_type_id" + n, question->questionTypeId);
        request.set("question_text" + n, question->questionText);
        // An answer without a label goes as empty text with its own id; a missing answer goes as
        // NOT_ANSWERED with id 0.
        request.set("question_response" + n, answer ? answer->label.value_or("") : QString(QuestionVO::NOT_ANSWERED));
        request.set("question_response_id" + n, answer ? answer->id : "0");
    }
    request.set("enable_question_list", ids.join(", "));
    request.set("enable_question_cnt", int(questions.size()));
    return request;
}
