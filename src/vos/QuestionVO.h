#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"

#include <cmath>

/// A question of a planogram or of an audit.
struct QuestionVO {
    // The form element decides which control the question gets.
    static constexpr QLatin1StringView RADIO_ELEMENT{"radio"};
    static constexpr QLatin1StringView TEXT_INPUT_ELEMENT{"text"};
    static constexpr QLatin1StringView SELECT_ELEMENT{"select"};
    static constexpr QLatin1StringView TEXT_AREA_ELEMENT{"textarea"};
    static constexpr QLatin1StringView UPLOAD_ELEMENT{"upload"};
    /// The portal's word, in place of an answer's label, for "not answered".
    static constexpr QLatin1StringView NOT_ANSWERED{"-99999"};

    // The type decides how its answers are worked out.
    static constexpr int QUESTION_TYPE_TEXT_SHORT_FREEFORM = 1000;
    static constexpr int QUESTION_TYPE_RADIO_YES_NO = 1002;
    static constexpr int QUESTION_TYPE_TEXT_LONG_FREEFORM = 1003;
    static constexpr int QUESTION_TYPE_SELECT = 1005;
    static constexpr int QUESTION_TYPE_RADIO_YES_NO_NA = 1006;
    static constexpr int QUESTION_TYPE_SELECT_PLAN_COMPLETE_RESPONSES = 1007;
    static constexpr int QUESTION_TYPE_SELECT_FIXTURE_HEIGHT_INCHES = 1008;
    static constexpr int QUESTION_TYPE_SELECT_NUMERIC_0_TO_400 = 1009;
    static constexpr int QUESTION_TYPE_SELECT_FIXTURE_HEIGHT_FOOT = 1010;
    static constexpr int QUESTION_TYPE_SELECT_NUMBERIC = 1012;
    static constexpr int QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT = 1013;
    static constexpr int QUESTION_TYPE_SELECT_DATE_RANGE = 1014;
    static constexpr int QUESTION_TYPE_SELECT_NUMERIC_DIGIT_SPECIFIC = 1015;
    static constexpr int QUESTION_TYPE_SELECT_2_DECIMAL_PRICE = 1016;
    static constexpr int QUESTION_TYPE_SELECT_ONE_MINUTE_INCREMENT = 1017;
    static constexpr int QUESTION_TYPE_SELECT_DATE_PICKER = 1020;
    static constexpr int QUESTION_TYPE_OPTIMIZED_PHOTO = 1021;
    static constexpr int QUESTION_TYPE_UNOPTIMIZED_PHOTO = 1022;

    int questionId = 0;
    QString questionText;
    int questionTypeId = 0;
    bool driver = false; ///< Its answer may bound the minutes offered at signoff.
    QString formElement;
    QList<AnswerPtr> answers; ///< The possible ones. A text question has one, which carries its branch.
    int maxChars = 0;
    AnswerPtr answer; ///< The one given.

    // A computed question has a range in place of a list of answers.
    double minValue = NOT_A_NUMBER;
    double maxValue = NOT_A_NUMBER;
    double iterator = NOT_A_NUMBER; ///< The step.
    QString postFix;                ///< The unit, with a blank in front.
    QString metadata;               ///< The branch, signoff hours and id that all its answers share.
    int gotoQuestionId = 0;

    bool isPhoto() const {
        return questionTypeId == QUESTION_TYPE_OPTIMIZED_PHOTO || questionTypeId == QUESTION_TYPE_UNOPTIMIZED_PHOTO;
    }

    /// A photo question that offers no answer of its own. The photo is its answer, which names no branch.
    bool takesBarePhoto() const { return formElement == RADIO_ELEMENT && isPhoto() && answers.isEmpty(); }

    bool isComputed() const {
        return questionTypeId == QUESTION_TYPE_SELECT_NUMBERIC ||
               questionTypeId == QUESTION_TYPE_SELECT_2_DECIMAL_PRICE ||
               questionTypeId == QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT;
    }

    /// A range without both ends, or whose low end lies above its high one, offers no value at all.
    bool rangeHoldsNothing() const { return std::isnan(minValue) || std::isnan(maxValue) || minValue > maxValue; }

    /// Whether it comes with no way to answer it: an upload, or a list of answers or a range that is empty. The walk
    /// passes it.
    bool asksNothing() const {
        if (formElement == RADIO_ELEMENT && isPhoto())
            return false;
        if (formElement == SELECT_ELEMENT)
            return isComputed() ? rangeHoldsNothing() : answers.isEmpty();
        const bool offersAnswers =
            formElement == RADIO_ELEMENT || formElement == TEXT_INPUT_ELEMENT || formElement == TEXT_AREA_ELEMENT;
        return !offersAnswers || answers.isEmpty();
    }

    DRAVLIN_FIELDS(QuestionVO, questionId, questionText, questionTypeId, driver, formElement, answers, minValue,
                   maxValue, postFix, metadata, gotoQuestionId, iterator, maxChars, answer)
};
