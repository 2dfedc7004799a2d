/*
 * Passes each reply to the parser for its format: most are wrapped in a Field for TextReplyParser,
 * while the schedule details and the reschedule data go to XmlReplyParser as they came. Ranges in
 * questions go to ComputedAnswers or into an AnswerMap. Only the text helpers at the end do work
 * of their own.
 */
#include "utils/ConversionUtil.h"

#include "utils/parsing/ComputedAnswers.h"
#include "utils/parsing/Field.h"
#include "utils/parsing/TextReplyParser.h"
#include "utils/parsing/XmlReplyParser.h"

std::optional<QString> ConversionUtil::convertStringToErrorMessage(const QString& reply) {
    return TextReplyParser::errorMessage(Field(reply));
}

UserPtr ConversionUtil::convertStringToUserVO(const QString& reply) {
    return TextReplyParser::user(Field(reply));
}

std::optional<ScheduleList> ConversionUtil::convertStringToArrayOfSchedules(const QString& reply) {
    return TextReplyParser::schedules(Field(reply));
}

ComponentsDataPtr ConversionUtil::convertStringToComponentsConfirmObject(const QString& reply) {
    return TextReplyParser::componentsData(Field(reply));
}

PrecallDataPtr ConversionUtil::convertStringToPrecallData(const QString& reply) {
    return TextReplyParser::precallData(Field(reply));
}

ScheduleDetailsPtr ConversionUtil::convertStringToScheduleDetails(const QString& reply, const SchedulePtr& schedule) {
    return XmlReplyParser::scheduleDetails(reply, schedule);
}

RescheduleDataPtr ConversionUtil::convertStringToRescheduleData(const QString& reply) {
    return XmlReplyParser::rescheduleData(reply);
}

QList<AnswerPtr> ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(const QuestionPtr& question) {
    return ComputedAnswers::timeSlots(question);
}

AnswerMap ConversionUtil::convertNumbericIntSelectStringToAnswers_toMap(const QuestionPtr& question) {
    // The kind is all that sets this map apart from the one for prices below.
    return {question, AnswerMap::Kind::WholeNumbers};
}

AnswerMap ConversionUtil::convertNumbericFloatSelectStringToAnswers_toMap(const QuestionPtr& question) {
    return {question, AnswerMap::Kind::Prices};
}

QString ConversionUtil::cleanString(const QString& text) {
    QString clean("");
    for (const QChar character : text) {
        if (!Field::isWhiteSpace(character))
            clean += character;
        else if (!clean.endsWith(' '))
            clean += ' ';
    }
    // A blank at the end stays, so "  a  b " becomes "a b ". The size check keeps text of nothing
    // but white space as a single blank.
    return clean.size() > 1 && clean.startsWith(' ') ? clean.sliced(1) : clean;
}

QString ConversionUtil::paddValue(qint64 value, int width, const QString& pad) {
    QString text = QString::number(value);
    // An empty pad could never reach the width, so it ends the loop at once. A minus sign counts
    // towards the width: 7 becomes "07", but -5 stays "-5".
    while (text.size() < width && !pad.isEmpty())
        text.prepend(pad);
    return text;
}
