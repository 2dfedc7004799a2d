#include "utils/parsing/AnswerMap.h"

#include "utils/parsing/ComputedAnswers.h"
#include "utils/parsing/Field.h"
#include "vos/QuestionVO.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 ONE = 1'000'000;
constexpr qint64 CENT = ONE / 100;

/// Far beyond any price or count, and small enough that sums of millionths cannot overflow.
constexpr double LARGEST = 1e12;

qint64 millionths(double number) {
    const double bounded = std::clamp(number, -LARGEST, LARGEST);
    // Scaling the whole number at once would cost a large one its cents.
    const double whole = std::trunc(bounded);
    return qint64(whole) * ONE + std::llround((bounded - whole) * ONE);
}

qint64 nearestCents(qint64 value) {
    return (value + CENT / 2) / CENT;
}

QString centsText(qint64 cents) {
    return QString::number(double(cents) / 100, 'f', 2);
}

std::optional<qint64> typedWhole(const QString& text) {
    const double number = Field(text).number();
    return std::isnan(number) ? std::nullopt : std::optional(millionths(number));
}

/// A typed price in millionths: digits with at most one point, and nothing beyond the cent.
std::optional<qint64> typedPrice(const QString& text) {
    // Leading zeros of the whole part and trailing ones of the fraction are left out of the captures.
    static const QRegularExpression shape(R"(^(?=\.?\d)0*(\d*?)(?:\.(\d*?)0*)?$)");
    const QRegularExpressionMatch match = shape.match(text);
    // More than twelve digits are beyond LARGEST.
    if (!match.hasMatch() || match.capturedLength(1) > 12 || match.capturedLength(2) > 2)
        return std::nullopt;
    const qint64 cents = match.captured(1).toLongLong() * 100 + match.captured(2).leftJustified(2, u'0').toLongLong();
    return cents * CENT;
}

QString plainDecimal(double number) {
    return std::isnan(number) ? QString("") : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace

AnswerMap::AnswerMap(QuestionPtr question, Kind kind) : _question(std::move(question)), _kind(kind) {
    if (_question->rangeHoldsNothing())
        return;

    _first = millionths(_question->minValue);
    _size = 1;
    // Even a lone answer needs a step that is wider than the rounding of its label, or no look-up would reach it.
    _step = CENT;
    const double step = kind == Kind::Prices ? _question->iterator : std::trunc(_question->iterator);
    if (std::isnan(step) || step <= 0)
        return;

    _step = std::max<qint64>(millionths(step), 1);
    _size = (millionths(_question->maxValue) - _first) / _step + 1;
    if (_step < CENT) {
        // Several prices share each label, so the labels are simply all the cents on the way.
        _size = nearestCents(_first + (_size - 1) * _step) - nearestCents(_first) + 1;
        _first = nearestCents(_first) * CENT;
        _step = CENT;
    }
}

QString AnswerMap::labelAt(qint64 index) const {
    return _numberAt(index) + _question->postFix;
}

AnswerPtr AnswerMap::value(const QString& label) const {
    return label.endsWith(_question->postFix) ? valueForTyped(typedFor(label)) : nullptr;
}

AnswerPtr AnswerMap::valueForTyped(const QString& number) const {
    const bool prices = _kind == Kind::Prices;
    const std::optional<qint64> typed = prices ? typedPrice(number) : typedWhole(number);
    if (!typed)
        return nullptr;

    // A price counts by its value at two decimals, so "1" is "1.00"; a whole number by its text, so "018" is not 18.
    const QString wanted = prices ? centsText(*typed / CENT) : number;
    // A label is rounded to the cent, so its value may lie on either side of it.
    const qint64 below = (*typed - _first) / _step;
    for (const qint64 index : {below, below + 1}) {
        if (index >= 0 && index < _size && _numberAt(index) == wanted)
            return ComputedAnswers::withLabel(_question, labelAt(index));
    }
    return nullptr;
}

QString AnswerMap::typedFor(const QString& label) const {
    return label.endsWith(_question->postFix) ? label.chopped(_question->postFix.size()) : label;
}

QString AnswerMap::minimumText() const {
    return plainDecimal(_question->minValue);
}

QString AnswerMap::maximumText() const {
    return plainDecimal(_question->maxValue);
}

QString AnswerMap::stepText() const {
    return plainDecimal(_question->iterator);
}

QString AnswerMap::_numberAt(qint64 index) const {
    const qint64 value = _first + index * _step;
    if (_kind == Kind::WholeNumbers)
        return QString::number(value / ONE);
    return centsText(nearestCents(value));
}
