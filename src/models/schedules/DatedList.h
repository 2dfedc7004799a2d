#pragma once

#include "vos/Forward.h"

#include <QString>

#include <variant>

/// A date's header, as in "Mar 07 (2)" for a day with two unconfirmed visits, or a visit.
using DatedRow = std::variant<QString, SchedulePtr>;
using DatedList = QList<DatedRow>;

/// A list of visits, sorted and grouped by day.
class DateGroups {
public:
    DateGroups() = default;
    explicit DateGroups(ScheduleList schedules);

    /// The date of a header, without its count. A bare date stays as it is.
    static QString dateOf(const QString& header);

    bool isEmpty() const { return _groups.isEmpty(); }
    /// Visits without a date come before it.
    QString firstDate() const;

    /// Every header, each with its visits.
    DatedList all() const;
    /// Every header, and the visits of one date.
    DatedList openedAt(const QString& date) const;

private:
    struct Group {
        QString date;
        ScheduleList schedules;
    };

    template <class IsOpen>
    DatedList _rows(IsOpen isOpen) const;

    QList<Group> _groups;
};
