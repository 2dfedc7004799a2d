#pragma once

#include "vos/Forward.h"

#include <QStringList>

#include <optional>

/// How a question is answered: with which controls, and what a typed text or a choice stands for.
class AnswerRules {
public:
    enum class Kind { None, Radio, Select, Text, Digits, TextArea, Number, Photo };

    struct Typed {
        AnswerPtr answer; ///< None, or one without a label, for a text that will not do.
        QString error;
    };

    /// With the answer given so far, which a radio or select question lists among its choices when it no longer offers
    /// that label, as after a download on the next day: so the rep sees what goes up, and can change it.
    explicit AnswerRules(QuestionPtr question = {}, const AnswerPtr& given = {});

    const QuestionPtr& question() const { return _question; }
    Kind kind() const { return _kind; }
    /// The kinds of control in `ControlPool`, from the top down.
    QStringList controls() const;

    /// What a radio or select question offers.
    const QList<AnswerPtr>& choices() const { return _choices; }
    QStringList choiceLabels() const;

    /// 0 is no limit.
    int maxChars() const;
    /// As in "0-9"; empty for any.
    QString allowedCharacters() const;
    /// The range and the step of a number.
    QString hint() const;
    Typed answerFor(const QString& text) const;
    /// What the control shows for an answer that was given earlier.
    QString textFor(const AnswerVO& answer) const;

    /// The question's one possible answer, which carries its branch, under this label. None when it has no such answer,
    /// except for a photo question, whose photo is then an answer of its own.
    AnswerPtr labelled(const std::optional<QString>& label) const;

private:
    QuestionPtr _question;
    Kind _kind;
    QList<AnswerPtr> _choices;
};
