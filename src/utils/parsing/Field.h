#pragma once

#include "vos/IntRange.h"

#include <QDateTime>
#include <QString>
#include <QVarLengthArray>

/// What the portal nests its records with, outermost first.
struct Separator {
    static constexpr QStringView GROUPS = u"!@";
    static constexpr QStringView RECORDS = u"!$";
    static constexpr QStringView FIELDS = u"~";
    static constexpr QStringView HALVES = u"!*";
    static constexpr QStringView ID_AND_LABEL = u"!|";
    static constexpr QStringView METADATA = u"!^";
    static constexpr QStringView DASH = u"-";
    static constexpr QStringView SLASH = u"/";
};

class Record;

/// A view of a piece of a reply, with the ways of reading it. The text must outlive it.
class Field {
public:
    /// A missing field, which reads differently from an empty one.
    Field() = default;
    explicit Field(QStringView text) : _text(text) {}

    /// Narrower than QChar::isSpace: a no-break space is part of a name.
    static bool isWhiteSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

    /// Cuts the fraction and wraps to 32 bits. What is not a number gives 0.
    static int toInteger(double number);

    bool isMissing() const { return _text.isNull(); }
    bool isEmpty() const { return _text.isEmpty(); }
    QStringView view() const { return _text; }

    /// Null when missing.
    QString text() const { return _text.toString(); }
    QString textOrNull() const { return isEmpty() ? QString() : text(); }
    QString withoutWhiteSpace() const;

    /// 0 when empty; not a number when missing or anything but a decimal number.
    double number() const;
    int integer() const { return toInteger(number()); }
    bool flag() const { return _text == u"Y"; }

    /// Local midnight of month/day/year. Null for another shape; invalid, but not null, for parts that make no date.
    QDateTime date() const;

    /// Two integers joined by a dash, wherever white space stands.
    IntRange range() const;

    Field trimmed() const;

    /// The parts between the separators, less the white space that touches a separator.
    Record split(QStringView separator) const;
    Record splitVerbatim(QStringView separator) const;

    /// The text less the white space that touches a separator.
    QString squeezed(QStringView separator) const;

private:
    QStringView _text;
};

/// The parts of a field, by position.
class Record {
public:
    qsizetype size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

    /// A missing field beyond the end, so that a short record is no error.
    Field operator[](qsizetype index) const { return index < size() ? _fields[index] : Field(); }

private:
    friend class Field;

    QVarLengthArray<Field, 24> _fields;
};
