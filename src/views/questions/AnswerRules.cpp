/*
 * Sorts a question into a kind on construction, and derives the controls, the limits and the
 * meaning of an entry from it. Text goes in through answerFor, which gives an answer, an error or
 * both, and textFor turns an earlier answer back into what the control shows. Prices and other
 * numbers are looked up in an AnswerMap made from the question, while other typed text becomes the
 * label of an answer from labelled.
 */
#include "views/questions/AnswerRules.h"

#include "utils/ConversionUtil.h"
#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"

#include <QLocale>

namespace {

using enum AnswerRules::Kind;

/// The portal's label for a typed answer that has not been given yet.
constexpr QLatin1StringView NO_TEXT{"NA"};

// The order matters: asksNothing overrides the form element, and the type only splits kinds within
// an element. An element that is none of the three compared here falls through to TextArea.
AnswerRules::Kind kindOf(const QuestionVO& question) {
    if (question.asksNothing())
        return None;
    const QString& element = question.formElement;
    const int type = question.questionTypeId;
    if (element == QuestionVO::SELECT_ELEMENT) {
        const bool typed = type == QuestionVO::QUESTION_TYPE_SELECT_NUMBERIC ||
                           type == QuestionVO::QUESTION_TYPE_SELECT_2_DECIMAL_PRICE;
        return typed ? Number : Select;
    }
    if (element == QuestionVO::RADIO_ELEMENT)
        return question.isPhoto() ? Photo : Radio;
    if (element == QuestionVO::TEXT_INPUT_ELEMENT)
        return type == QuestionVO::QUESTION_TYPE_SELECT_NUMERIC_DIGIT_SPECIFIC ? Digits : Text;
    return TextArea;
}

bool isPrice(const QuestionVO& question) {
    return question.questionTypeId == QuestionVO::QUESTION_TYPE_SELECT_2_DECIMAL_PRICE;
}

/// Where the decimal point is written as a comma, a rep types a price with one.
bool takesDecimalComma(const QuestionVO& question) {
    return isPrice(question) && QLocale().decimalPoint() == u',';
}

AnswerMap numbersOf(const QuestionPtr& question) {
    return isPrice(*question) ? ConversionUtil::convertNumbericFloatSelectStringToAnswers_toMap(question)
                              : ConversionUtil::convertNumbericIntSelectStringToAnswers_toMap(question);
}

} // namespace

// _question is declared before _kind, so the moved pointer is already in place when kindOf reads
// it. Without a question the kind is None, and there are no choices.
AnswerRules::AnswerRules(QuestionPtr question, const AnswerPtr& given)
    : _question(std::move(question)), _kind(_question ? kindOf(*_question) : None) {
    if (_kind == Select && _question->questionTypeId == QuestionVO::QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT)
        _choices = ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(_question);
    else if (_kind == Select || _kind == Radio)
        _choices = _question->answers;
    // Compared by label, so a given answer whose label is still offered is not listed twice.
    if ((_kind == Select || _kind == Radio) && given && given->label && !choiceLabels().contains(*given->label))
        _choices.prepend(given);
}

QStringList AnswerRules::controls() const {
    switch (_kind) {
    case Radio:
        // Three choices make three RadioAnswer controls, while a select question has one control
        // for all its choices.
        return QStringList(_choices.size(), QString("RadioAnswer"));
    case Select:
        return {"SelectAnswer"};
    case Text:
    case Digits:
    case Number:
        return {"TextAnswer"};
    case TextArea:
        return {"TextAreaAnswer"};
    case Photo:
        return {"PhotoAnswer"};
    case None:
        break;
    }
    return {};
}

QStringList AnswerRules::choiceLabels() const {
    QStringList labels;
    for (const AnswerPtr& choice : _choices)
        labels << choice->label.value_or("");
    return labels;
}

int AnswerRules::maxChars() const {
    // A negative maxChars counts as 0, no limit.
    return _kind == Text || _kind == Digits ? std::max(_question->maxChars, 0) : 0;
}

QString AnswerRules::allowedCharacters() const {
    if (_kind == Number)
        return takesDecimalComma(*_question) ? "0-9.," : "0-9.";
    return _kind == Digits ? "0-9" : "";
}

QString AnswerRules::hint() const {
    if (_kind != Number)
        return {};
    const AnswerMap numbers = numbersOf(_question);
    return QString("Range: %1 - %2\nIncrement: %3")
        .arg(numbers.minimumText(), numbers.maximumText(), numbers.stepText());
}

AnswerRules::Typed AnswerRules::answerFor(const QString& text) const {
    if (_kind == Number) {
        // With a decimal comma, "2,50" is looked up as "2.50".
        const QString number = takesDecimalComma(*_question) ? QString(text).replace(u',', u'.') : text;
        const AnswerPtr answer = numbersOf(_question).valueForTyped(number);
        return {answer, answer ? "" : "Not a valid option"};
    }

    const int limit = maxChars();
    if (_kind == Digits) {
        // With a limit of 4, "123" asks for an answer without a label and "1234" for one with it;
        // without a limit, one digit is enough. No error text comes with a short entry.
        const bool whole = limit > 0 ? text.size() == limit : !text.isEmpty();
        return {labelled(whole ? std::optional(text) : std::nullopt)};
    }
    if (limit > 0 && text.size() > limit)
        return {labelled(std::nullopt), "Over maximum character limit"};
    return {labelled(text)};
}

QString AnswerRules::textFor(const AnswerVO& answer) const {
    const QString label = answer.label.value_or("");
    if (_kind == Radio || _kind == Select)
        return label;
    // Radio and select answers have returned above, so a choice labelled NA keeps its label.
    if (label == NO_TEXT)
        return {};
    return _kind == Number ? numbersOf(_question).typedFor(label) : label;
}

// Needs a question: it is read here without a look at the kind.
AnswerPtr AnswerRules::labelled(const std::optional<QString>& label) const {
    // Such an answer has no id, and the work order sends it as it sends any answer without one.
    if (_question->takesBarePhoto())
        return std::make_shared<AnswerVO>(AnswerVO{.question = _question, .label = label});
    if (_question->answers.isEmpty())
        return nullptr;
    // A copy, so that an answer which cannot be stored leaves the stored one as it was.
    auto answer = std::make_shared<AnswerVO>(*_question->answers.constFirst());
    answer->label = label;
    return answer;
}
