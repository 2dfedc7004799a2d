#pragma once

#include "vos/Forward.h"

#include <QString>

/// The answers of a question that asks for a number in a range, by label.
/// A range may hold billions, so an answer is made only when it is asked for, and anew each time.
class AnswerMap {
public:
    enum class Kind { WholeNumbers, Prices };

    /// A step that does not lead upward leaves only the lower end on offer.
    AnswerMap(QuestionPtr question, Kind kind);

    qint64 size() const { return _size; }

    /// The label at a position below `size`, in ascending order of value.
    QString labelAt(qint64 index) const;

    /// The answer with exactly this label, or null.
    AnswerPtr value(const QString& label) const;

    /// The answer whose label is this text once its unit is left off, or null. The rep types no unit.
    AnswerPtr valueForTyped(const QString& number) const;

    /// What the rep would type for this label: the label without its unit.
    QString typedFor(const QString& label) const;

    // The range as the portal gave it, in plain decimals without trailing zeros, for a hint.
    QString minimumText() const;
    QString maximumText() const;
    QString stepText() const;

private:
    QString _numberAt(qint64 index) const;

    QuestionPtr _question;
    Kind _kind;

    // In millionths, so that steps such as 0.01 are exact.
    qint64 _first = 0;
    qint64 _step = 1;
    qint64 _size = 0;
};
