/*
 * Sorts visits by time and cuts them into one group per day, then flattens the groups into rows: a
 * header with its count of unconfirmed visits, followed by the visits if the group is open. The
 * constructor does the sorting once, and `all` and `openedAt` differ only in the test they hand to
 * `_rows`.
 */
#include "models/schedules/DatedList.h"

#include "vos/ScheduleVO.h"

#include <algorithm>

namespace {

bool comesBefore(const SchedulePtr& a, const SchedulePtr& b) {
    // Qt counts a missing time as earlier than any other.
    if (a->currentSchedule != b->currentSchedule)
        return a->currentSchedule < b->currentSchedule;
    return a->projectId != b->projectId ? a->projectId < b->projectId : a->projectName < b->projectName;
}

} // namespace

DateGroups::DateGroups(ScheduleList schedules) {
    std::stable_sort(schedules.begin(), schedules.end(), comesBefore);
    QDate day;
    for (const SchedulePtr& schedule : std::as_const(schedules)) {
        // Undated visits have a null date, equal to the initial `day`, so without the check for no
        // groups the first of them would find no group to go into.
        if (_groups.isEmpty() || schedule->currentSchedule.date() != day) {
            day = schedule->currentSchedule.date();
            _groups << Group{day.toString("MMM dd")};
        }
        _groups.last().schedules << schedule;
    }
}

QString DateGroups::dateOf(const QString& header) {
    return header.section(" (", 0, 0);
}

QString DateGroups::firstDate() const {
    const auto first = std::ranges::find_if(_groups, [](const Group& group) { return !group.date.isEmpty(); });
    return first == _groups.end() ? QString() : first->date;
}

template <class IsOpen>
DatedList DateGroups::_rows(IsOpen isOpen) const {
    DatedList rows;
    for (const Group& group : _groups) {
        const auto unconfirmed = std::ranges::count_if(group.schedules, &ScheduleVO::isUnconfirmed);
        rows.emplaceBack(QString("%1 (%2)").arg(group.date).arg(unconfirmed));
        if (isOpen(group))
            std::ranges::copy(group.schedules, std::back_inserter(rows));
    }
    return rows;
}

DatedList DateGroups::all() const {
    return _rows([](const Group&) { return true; });
}

DatedList DateGroups::openedAt(const QString& date) const {
    // Without the check, an empty date would open the undated group.
    return _rows([&](const Group& group) { return !date.isEmpty() && group.date == date; });
}
