#include "utils/parsing/ComputedAnswers.h"

#include "utils/parsing/Field.h"
#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"

#include <algorithm>
#include <cmath>

namespace {

/// The portal counts the hours of each half of the day from 00, so noon is "00:00 PM".
QString slotLabel(int slot) {
    // A time without a date, so that a change to or from daylight saving cannot shift it.
    const QTime time = QTime(0, 0).addSecs(slot * ComputedAnswers::SLOT_MINUTES * 60);
    return QString::asprintf("%02d:%02d %s", time.hour() % 12, time.minute(), time.hour() < 12 ? "AM" : "PM");
}

} // namespace

AnswerPtr ComputedAnswers::withLabel(const QuestionPtr& question, const QString& label) {
    auto answer = std::make_shared<AnswerVO>();
    answer->question = question;
    answer->label = label;
    // Unlike a listed answer's, metadata with further parts leads nowhere.
    if (const Record metadata = Field(question->metadata).split(Separator::METADATA); metadata.size() <= 3)
        applyMetadata(metadata, *answer);
    return answer;
}

QList<AnswerPtr> ComputedAnswers::timeSlots(const QuestionPtr& question) {
    if (std::isnan(question->minValue) || std::isnan(question->maxValue))
        return {};

    QList<AnswerPtr> answers;
    const int last = std::min(Field::toInteger(question->maxValue), LAST_SLOT);
    for (int slot = std::max(Field::toInteger(question->minValue), 0); slot <= last; ++slot)
        answers << withLabel(question, slotLabel(slot));
    return answers;
}

void ComputedAnswers::applyMetadata(const Record& metadata, AnswerVO& answer) {
    answer.gotoQuestionId = metadata[0].integer();
    answer.signOffHours = metadata[1].integer();
    if (!metadata[2].isMissing())
        answer.id = metadata[2].text();
}
