/*
 * Turns the text of each "q" element, a flat record, into a question. `readQuestion` takes the
 * fixed fields first, because the form element and type id that they set decide how `readAnswers`
 * treats the rest. Text inputs and text areas use one answer field, while radio and select
 * elements go through all the remaining ones. Select questions branch again on the type id: some
 * get a list of answers, others a numeric range with a step.
 */
#include "utils/parsing/QuestionParser.h"

#include "utils/parsing/ComputedAnswers.h"
#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"

#include <cmath>

namespace {

// Fields 0 to 4 hold the id, text, type id, driver flag and form element.
constexpr qsizetype FIRST_ANSWER_FIELD = 5;

/// An answer is written `[id!|]label[!*next question[!^signoff hours[!^id]]]`; these are its two halves.
void addAnswer(const QuestionPtr& question, Field name, Field metadata = {}) {
    auto answer = std::make_shared<AnswerVO>();
    answer->question = question;

    // An id is taken only when there are exactly two parts and the label is not empty: "7!|Yes"
    // gives id 7 and label "Yes", but "7!|" gives label "7" and sets no id.
    if (const Record parts = name.splitVerbatim(Separator::ID_AND_LABEL); parts.size() == 2 && !parts[1].isEmpty()) {
        answer->id = parts[0].trimmed().text();
        answer->label = parts[1].trimmed().text();
    } else if (!name.isEmpty()) {
        answer->label = parts[0].trimmed().text();
    }
    ComputedAnswers::applyMetadata(metadata.split(Separator::METADATA), *answer);
    question->answers << answer;
}

/// One end of a range such as "12 inches - 96 inches".
struct Quantity {
    int value = 0;
    QString unit;
};

// Characters other than 0 to 9 go to the unit, so "12 inches" gives 12 and "inches". The ".00" has
// to go first, or "96.00" would read as 9600.
Quantity readQuantity(Field end) {
    QString digits;
    QString unit;
    const QString compact = end.withoutWhiteSpace().remove(".00");
    for (const QChar character : compact)
        (character >= u'0' && character <= u'9' ? digits : unit) += character;
    return {Field(digits).integer(), unit};
}

// The unit comes from the lower end alone: "12 inches - 96 inches" gives 12, 96 and the postfix "
// inches". Without a step, which arrives here as NaN, the numbers go up by 1.
void readWholeRange(Field range, double step, QuestionVO& question) {
    const Record ends = range.split(Separator::DASH);
    const Quantity low = readQuantity(ends[0]);
    question.minValue = low.value;
    question.maxValue = readQuantity(ends[1]).value;
    question.iterator = std::isnan(step) ? 1 : step;
    question.postFix = low.unit.isEmpty() ? QString("") : ' ' + low.unit;
}

void readPriceRange(Field range, double step, QuestionVO& question) {
    const QString compact = range.withoutWhiteSpace();
    const Record ends = Field(compact).split(Separator::DASH);
    // Unless the text splits into exactly two ends, both bounds are 0.
    question.minValue = ends.size() == 2 ? ends[0].number() : 0;
    question.maxValue = ends.size() == 2 ? ends[1].number() : 0;
    question.iterator = step;
    question.postFix = "";
}

/// The slots run to the end of the day, whatever the upper end says.
void readTimeRange(Field range, QuestionVO& question) {
    question.minValue = readQuantity(range.split(Separator::DASH)[0]).value;
    question.maxValue = ComputedAnswers::LAST_SLOT;
    question.iterator = ComputedAnswers::SLOT_MINUTES;
}

void readSelectField(const Record& halves, double parameter, const QuestionPtr& question) {
    switch (question->questionTypeId) {
    case QuestionVO::QUESTION_TYPE_SELECT:
        // These answers have no branch: what would be one is a further answer.
        for (const Field name : halves) {
            if (!name.isEmpty())
                addAnswer(question, name);
        }
        return;
    case QuestionVO::QUESTION_TYPE_SELECT_DATE_RANGE:
        if (!halves[0].isEmpty())
            addAnswer(question, halves[0], halves[1]);
        return;
    case QuestionVO::QUESTION_TYPE_SELECT_NUMBERIC:
        readWholeRange(halves[0], parameter, *question);
        break;
    case QuestionVO::QUESTION_TYPE_SELECT_2_DECIMAL_PRICE:
        readPriceRange(halves[0], parameter, *question);
        break;
    case QuestionVO::QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT:
        readTimeRange(halves[0], *question);
        break;
    default:
        return;
    }
    // Only the three range types get here. They add no answers that could carry the metadata, so
    // it stays on the question as unparsed text.
    question->metadata = halves[1].text();
}

// The parameter depends on the element: for typed answers it is the maximum length, for numeric
// and price ranges the step.
void readAnswers(const Record& record, double parameter, const QuestionPtr& question) {
    const QString& element = question->formElement;
    const bool typed = element == QuestionVO::TEXT_INPUT_ELEMENT || element == QuestionVO::TEXT_AREA_ELEMENT;
    if (typed)
        question->maxChars = Field::toInteger(parameter);

    // The caller has made sure that field 5 exists, so a typed question can read it without a
    // check.
    const qsizetype end = typed ? FIRST_ANSWER_FIELD + 1 : record.size();
    for (qsizetype index = FIRST_ANSWER_FIELD; index < end; ++index) {
        if (record[index].isEmpty())
            continue;
        const QString text = record[index].squeezed(Separator::METADATA);
        const Record halves = Field(text).split(Separator::HALVES);
        if (typed)
            addAnswer(question, halves[0], halves.size() == 2 ? halves[1] : Field());
        else if (element == QuestionVO::RADIO_ELEMENT)
            addAnswer(question, halves[0], halves[1]);
        else if (element == QuestionVO::SELECT_ELEMENT)
            readSelectField(halves, parameter, question);
    }
}

QuestionPtr readQuestion(const Record& record) {
    auto question = std::make_shared<QuestionVO>();
    question->questionId = record[0].integer();
    question->questionText = record[1].text();
    question->questionTypeId = record[2].integer();
    question->driver = record[3].flag();

    // The form element may carry a number in a second half. Without exactly two halves the
    // parameter is NaN, which `readWholeRange` recognises.
    const Record element = record[4].split(Separator::HALVES);
    question->formElement = element[0].text();
    if (record.size() > FIRST_ANSWER_FIELD)
        readAnswers(record, element.size() == 2 ? element[1].number() : NOT_A_NUMBER, question);
    return question;
}

} // namespace

QList<QuestionPtr> QuestionParser::questionsBelow(XmlElement element) {
    QList<QuestionPtr> questions;
    for (const XmlElement question : element.descendants(u"q"))
        questions << readQuestion(question.content().split(Separator::FIELDS));
    return questions;
}
