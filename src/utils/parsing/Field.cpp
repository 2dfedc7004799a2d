#include "utils/parsing/Field.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype EXACT_DIGITS = 15;
constexpr int LAST_YEAR = 9999;

QStringView trimmedAtStart(QStringView text) {
    return {std::find_if_not(text.begin(), text.end(), Field::isWhiteSpace), text.end()};
}

QStringView trimmedAtEnd(QStringView text) {
    return {text.begin(), std::find_if_not(text.rbegin(), text.rend(), Field::isWhiteSpace).base()};
}

/// Months and days that are out of range carry over: month 13 is next January.
QDate carriedDate(double year, double month, double day) {
    for (const double part : {year, month, day}) {
        if (std::isnan(part) || std::abs(part) > LAST_YEAR)
            return {};
    }
    const int century = year >= 0 && year < 100 ? 1900 : 0;
    return QDate(century + int(year), 1, 1).addMonths(int(month) - 1).addDays(int(day) - 1);
}

} // namespace

int Field::toInteger(double number) {
    constexpr double wrap = 0x1p32;
    if (!std::isfinite(number))
        return 0;
    return int(qint64(std::abs(number) < wrap ? number : std::fmod(number, wrap)));
}

QString Field::withoutWhiteSpace() const {
    return text().removeIf(isWhiteSpace);
}

double Field::number() const {
    if (isMissing())
        return NOT_A_NUMBER;

    // Nearly every number is a short run of digits, for which Qt's conversion is several times slower.
    const QStringView digits = trimmed()._text;
    if (digits.size() <= EXACT_DIGITS && std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        double value = 0;
        for (const QChar digit : digits)
            value = value * 10 + (digit.unicode() - u'0');
        return value;
    }

    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && std::isfinite(value) ? value : NOT_A_NUMBER;
}

QDateTime Field::date() const {
    const Record parts = splitVerbatim(Separator::SLASH);
    if (parts.size() != 3)
        return {};

    const QString year = (parts[2].view().size() == 2 ? "20" : "") + parts[2].text();
    const QDate day = carriedDate(Field(year).number(), parts[0].number(), parts[1].number());
    return day.isValid() ? day.startOfDay() : QDateTime(QDate(), QTime(0, 0));
}

IntRange Field::range() const {
    // Every item has a range, so it is copied only when there is white space to take out.
    if (std::ranges::any_of(_text, isWhiteSpace))
        return Field(withoutWhiteSpace()).range();
    const Record ends = splitVerbatim(Separator::DASH);
    return {ends[0].integer(), ends[1].integer()};
}

Field Field::trimmed() const {
    return Field(trimmedAtEnd(trimmedAtStart(_text)));
}

Record Field::split(QStringView separator) const {
    Record record = splitVerbatim(separator);
    for (qsizetype next = 1; next < record.size(); ++next) {
        record._fields[next - 1] = Field(trimmedAtEnd(record[next - 1]._text));
        record._fields[next] = Field(trimmedAtStart(record[next]._text));
    }
    return record;
}

Record Field::splitVerbatim(QStringView separator) const {
    Record record;
    // Fields are so short that a plain search beats the set-up of QStringView::indexOf.
    for (auto begin = _text.begin();;) {
        const auto end = std::search(begin, _text.end(), separator.begin(), separator.end());
        record._fields.append(Field(QStringView(begin, end)));
        if (end == _text.end())
            return record;
        begin = end + separator.size();
    }
}

QString Field::squeezed(QStringView separator) const {
    QString result;
    for (const Field part : split(separator))
        result.append(part._text).append(separator);
    return result.chopped(separator.size());
}
