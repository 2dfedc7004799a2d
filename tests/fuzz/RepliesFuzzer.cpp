// Hands any bytes to every reply parser, and looks up the computed answers of each question that comes out.

#include "Require.h"
#include "utils/ConversionUtil.h"
#include "utils/parsing/ComputedAnswers.h"
#include "vos/AnswerVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

namespace {

void lookUp(const AnswerMap& answers, const QString& typed) {
    require(answers.size() >= 0, "a range has a size");
    for (const qint64 index : {qint64(0), answers.size() / 3, answers.size() - 1}) {
        if (index < 0 || index >= answers.size())
            continue;
        const QString label = answers.labelAt(index);
        const AnswerPtr answer = answers.value(label);
        require(answer && answer->label == label, "an answer on offer is found by its label");
    }
    for (const QString& text : {typed, answers.minimumText(), answers.maximumText(), answers.stepText()}) {
        const AnswerPtr answer = answers.valueForTyped(text);
        require(!answer || answers.typedFor(*answer->label) == text, "the answer found is the one typed");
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
            require(ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(question).size() <=
                        ComputedAnswers::LAST_SLOT + 1,
                    "time slots stay within a day");
            break;
        default:
            require(ConversionUtil::convertLabelToAnswer(question, typed)->label == typed, "a label is kept");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString reply = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));

    ConversionUtil::convertStringToErrorMessage(reply);
    ConversionUtil::convertStringToUserVO(reply);
    ConversionUtil::convertStringToArrayOfSchedules(reply);
    ConversionUtil::convertStringToComponentsConfirmObject(reply);
    ConversionUtil::convertStringToPrecallData(reply);
    ConversionUtil::convertStringToRescheduleData(reply);

    if (const auto details = ConversionUtil::convertStringToScheduleDetails(reply, std::make_shared<ScheduleVO>())) {
        for (const PlanogramPtr& planogram : std::as_const(details->planograms)) {
            lookUp(planogram->questions);
            for (const FormPtr& form : std::as_const(planogram->forms))
                lookUp(form->questions);
        }
    }
    return 0;
}
