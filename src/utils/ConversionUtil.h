#pragma once

#include "utils/parsing/AnswerMap.h"
#include "vos/Forward.h"

#include <QString>

#include <optional>

/// Turns the portal's replies into value objects. The work is done in parsing/.
class ConversionUtil {
public:
    ConversionUtil() = delete;

    /// The empty text for an empty reply, and none for a reply without a message.
    static std::optional<QString> convertStringToErrorMessage(const QString& reply);

    /// Null unless the reply is a successful sign-in.
    static UserPtr convertStringToUserVO(const QString& reply);

    /// None for an empty reply, which is not the same as a list without visits.
    static std::optional<ScheduleList> convertStringToArrayOfSchedules(const QString& reply);

    /// Null when the record is too short.
    static ComponentsDataPtr convertStringToComponentsConfirmObject(const QString& reply);

    /// Null for an empty reply.
    static PrecallDataPtr convertStringToPrecallData(const QString& reply);

    /// Null when the reply is unusable: empty, not well-formed, or without the project's record.
    /// The details refer to the visit, which is not changed.
    static ScheduleDetailsPtr convertStringToScheduleDetails(const QString& reply, const SchedulePtr& schedule);

    /// An object with nothing set for an empty reply, and null for one that is not well-formed.
    static RescheduleDataPtr convertStringToRescheduleData(const QString& reply);

    // The answers of the questions that carry a range in place of a list.
    static QList<AnswerPtr> convertTimeSelectStringToAnswers_toAnswer(const QuestionPtr& question);
    static AnswerMap convertNumbericIntSelectStringToAnswers_toMap(const QuestionPtr& question);
    static AnswerMap convertNumbericFloatSelectStringToAnswers_toMap(const QuestionPtr& question);

    /// Makes each run of white space one blank, and drops the one in front of the first word.
    static QString cleanString(const QString& text);

    /// The number, filled on the left until it is at least `width` long.
    static QString paddValue(qint64 value, int width = 2, const QString& pad = "0");
};
