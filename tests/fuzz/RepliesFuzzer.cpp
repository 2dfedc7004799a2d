// Hands any bytes to every reply parser and to the rules that judge each kind of send, and looks up the computed
// answers of each question that comes out.

#include "Require.h"
#include "services/remote/ReplyRules.h"
#include "utils/ConversionUtil.h"
#include "utils/parsing/ComputedAnswers.h"
#include "vos/AnswerVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

namespace {

// Checks a range of answers from both sides: by position, where label and answer must lead to each
// other, and by text, where finding nothing is allowed but finding a wrong value is not.
void lookUp(const AnswerMap& answers, const QString& typed) {
    require(answers.size() >= 0, "a range has a size");
    // Three samples cost the same however long the range is. A size of 10 gives 0, 3 and 9; a size
    // of 0 gives 0, 0 and -1, which are all skipped below.
    for (const qint64 index : {qint64(0), answers.size() / 3, answers.size() - 1}) {
        if (index < 0 || index >= answers.size())
            continue;
        const QString label = answers.labelAt(index);
        const AnswerPtr answer = answers.value(label);
        require(answer && answer->label == label, "an answer on offer is found by its label");
    }
    for (const QString& text : {typed, answers.minimumText(), answers.maximumText(), answers.stepText()}) {
        const AnswerPtr answer = answers.valueForTyped(text);
        // A price is found by its value, so "1" finds "1.00".
        require(!answer || answers.typedFor(*answer->label).toDouble() == text.toDouble(),
                "the answer found has the value typed");
    }
}

void lookUp(const QList<QuestionPtr>& questions) {
    for (const QuestionPtr& question : questions) {
        // The question's own text stands in for whatever the rep might type.
        const QString& typed = question->questionText;
        switch (question->questionTypeId) {
        case QuestionVO::QUESTION_TYPE_SELECT_NUMBERIC:
            lookUp(ConversionUtil::convertNumbericIntSelectStringToAnswers_toMap(question), typed);
            break;
        case QuestionVO::QUESTION_TYPE_SELECT_2_DECIMAL_PRICE:
            lookUp(ConversionUtil::convertNumbericFloatSelectStringToAnswers_toMap(question), typed);
            break;
        case QuestionVO::QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT:
            // Slots count from 0, so the last slot's number plus one is the most there can be.
            require(ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(question).size() <=
                        ComputedAnswers::LAST_SLOT + 1,
                    "time slots stay within a day");
            break;
        default:
            require(ComputedAnswers::withLabel(question, typed)->label == typed, "a label is kept");
        }
    }
}

/// Whatever else a reply holds, the portal's refusal is never taken for a success.
void judge(const QString& reply) {
    // The first mark counts anywhere in the reply, the second just at its start.
    const bool refused = reply.contains("error=") || reply.startsWith("Error Occured.");
    // The rule works one way: a refused reply must not succeed, but a reply without these marks
    // may still fail.
    const auto never = [&](bool succeeded, const char* rule) { require(!(refused && succeeded), rule); };
    never(ReplyRules::user(reply).hasData(), "a refusal fails the sign-in");
    never(ReplyRules::schedules(reply).data.has_value(), "a refusal fails the list");
    // The details need a schedule to belong to; a blank one made here carries nothing over from
    // other inputs.
    never(ReplyRules::details(reply, std::make_shared<ScheduleVO>()).hasData(), "a refusal fails the details");
    never(ReplyRules::rescheduleData(reply).hasData(), "a refusal fails the reschedule data");
    never(ReplyRules::componentsData(reply).hasData(), "a refusal fails the components data");
    never(ReplyRules::precallData(reply).hasData(), "a refusal fails the precall data");
    never(ReplyRules::text(reply).hasData(), "a refusal fails a text");
    never(ReplyRules::done(reply).hasData(), "a refusal fails a step");
    never(ReplyRules::doneIfZero(reply).hasData(), "a refusal fails the check-in");
    never(ReplyRules::formSent(reply).hasData(), "a refusal fails a form");
    never(ReplyRules::workorderConfirmation(reply).hasData(), "a refusal fails the confirmation");

    // These are done only on a plain "0".
    require(!ReplyRules::termsUpdated(reply).hasData() || reply.trimmed() == "0", "the terms want a 0");
    // Stricter than the rule for the terms, which trims first: "0" followed by a line break may
    // pass there but not here.
    require(!ReplyRules::doneIfZero(reply).hasData() || reply == "0", "the check-in wants a 0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bytes that are not valid UTF-8 become replacement characters, so any input, even an empty
    // one, gives a string to parse.
    const QString reply = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));

    // The results of these six calls are dropped: all that matters is that the parsers come back
    // from any text. What the replies mean is judged afterwards.
    ConversionUtil::convertStringToErrorMessage(reply);
    ConversionUtil::convertStringToUserVO(reply);
    ConversionUtil::convertStringToArrayOfSchedules(reply);
    ConversionUtil::convertStringToComponentsConfirmObject(reply);
    ConversionUtil::convertStringToPrecallData(reply);
    ConversionUtil::convertStringToRescheduleData(reply);
    judge(reply);

    // Most random bytes are no schedule details and give null here, which ends the run quietly.
    // Otherwise the questions of the planograms and of their forms go through the same lookups.
    if (const auto details = ConversionUtil::convertStringToScheduleDetails(reply, std::make_shared<ScheduleVO>())) {
        for (const PlanogramPtr& planogram : std::as_const(details->planograms)) {
            lookUp(planogram->questions);
            for (const FormPtr& form : std::as_const(planogram->forms))
                lookUp(form->questions);
        }
    }
    return 0;
}
