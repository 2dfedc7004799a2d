/*
 * Keeps a map from each visit's key to its one object, and moves state between that object, the
 * portal's list and the local database. `adopt` brings listed visits in and reads the rows of
 * those still unread; `save` refuses until that read has succeeded, so an unseen row is not
 * overwritten. Retiring removes the entry and marks the object, so whoever still holds it can no
 * longer store it.
 */
#include "models/schedules/ScheduleStore.h"

#include "models/SelectedScheduleModel.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/TeamMembersDatabase.h"
#include "services/local/Transaction.h"
#include "utils/FormUtil.h"
#include "vos/PlanogramVO.h"
#include "vos/Properties.h"
#include "vos/ScheduleDetailsVO.h"

#include <QSet>

namespace {

void takeListing(ScheduleVO& known, const ScheduleVO& listed) {
    // The list has its own view of the components' receipt, which counts only until the device has one.
    const bool received = known.shipPopKitComplete || (!known.availableOffline && listed.shipPopKitComplete);
    // This overwrites the known visit's fields, so `received` has to be worked out before it.
    known.fields() = listed.fields();
    known.shipPopKitComplete = received;
}

TeamMemberTO rowOf(const ScheduleVO& schedule, const TeamMemberVO& member) {
    return {schedule.scheduleKey(), {}, member.repControlId, member.providerId, member.timeWorked};
}

} // namespace

ScheduleList ScheduleStore::adopt(const ScheduleList& listed) {
    ScheduleList schedules;
    QSet<const Entry*> seen;
    for (const SchedulePtr& record : listed) {
        // A known key keeps its entry and object; a new one starts as unread. Map entries do not
        // move, so their addresses can tell which visits this reply has already named.
        Entry& entry = _entries.try_emplace(record->scheduleKey(), Entry{record, true}).first->second;
        if (seen.contains(&entry))
            continue;

        seen.insert(&entry);
        // For a new entry both are the same object, and nothing changes.
        takeListing(*entry.schedule, *record);
        if (entry.unread)
            _read(entry);
        schedules << entry.schedule;
    }
    return schedules;
}

void ScheduleStore::catchUp(const SchedulePtr& schedule) {
    if (const auto found = _entries.find(schedule->scheduleKey()); found != _entries.end() && found->second.unread)
        _read(found->second);
}

void ScheduleStore::_read(Entry& entry) {
    const SchedulesDatabase::Found row = _schedules.select(ScheduleTO::create(*entry.schedule));
    // Only a failed read leaves the entry unread. A visit with no row counts as read, and keeps
    // what the list said.
    entry.unread = row.failed;
    if (!row)
        return;

    row->transfer(entry.schedule);
    // What was on its way when the app or the last rep let go of the visit has no reply to be had any more.
    for (const SendStep step : {SendStep::Precall, SendStep::Components, SendStep::CheckIn}) {
        if ((*entry.schedule).*ScheduleState::sendingMark(step))
            entry.schedule->sends.unsettled(step, SelectedScheduleModel::STEP_UNKNOWN);
    }
    entry.schedule->loaded = false;
    entry.schedule->workorderConfirmation =
        _properties.read(Properties::workorderConfirmation(*entry.schedule)).toString();
    // Details that turn out damaged have to be downloaded again.
    entry.schedule->availableOffline = row->details != nullptr;
}

std::optional<SummaryVO> ScheduleStore::summarize(const ScheduleVO& schedule) {
    if (!schedule.details)
        return std::nullopt;

    SummaryVO summary{.payrollSkipped = schedule.payrollSkipped, .payrollComplete = schedule.payrollConfirmed()};
    for (const PlanogramPtr& planogram : std::as_const(schedule.details->planograms)) {
        ++summary.planogramCount;
        summary.planogramFormsCompleteCount += FormUtil::isAllFormsComplete(planogram) ? 1 : 0;
        summary.planogramImagesCompleteCount += planogram->imagesComplete ? 1 : 0;
        summary.planogramQuestionsCompleteCount += planogram->questionsComplete ? 1 : 0;
        summary.planogramSignoffCompleteCount += planogram->signoffName.isEmpty() ? 0 : 1;
    }
    return summary;
}

bool ScheduleStore::save(const SchedulePtr& schedule, const Change& change) {
    if (!schedule || schedule->retired)
        return false;
    // A visit not known yet is entered as already read, so it can be saved without having been
    // listed.
    const Entry& entry = _entries.try_emplace(schedule->scheduleKey(), Entry{schedule}).first->second;
    // Another object under the same key is refused.
    if (entry.schedule != schedule || entry.unread)
        return false;

    Transaction transaction(_database);
    // This comes before the change, so that a rollback restores the visit as it was without it.
    transaction.restoreOnRollback(schedule);
    if (change)
        change(*schedule);
    // Counted after the change, so that the stored summary includes it.
    schedule->summary = summarize(*schedule);
    ScheduleTO row = ScheduleTO::create(*schedule);
    return _schedules.save(row) && transaction.commit();
}

bool ScheduleStore::saveWithTeam(const SchedulePtr& schedule, const Change& change) {
    const auto saveMember = [&](const TeamMemberPtr& member) { return saveTeamMember(*schedule, *member); };
    Transaction transaction(_database);
    // The first member that cannot be stored ends the chain before `change` runs. An empty team
    // passes, and just the visit is stored.
    return schedule->details && std::ranges::all_of(schedule->details->teamMembers, saveMember) &&
           save(schedule, change) && transaction.commit();
}

bool ScheduleStore::saveTeamMember(const ScheduleVO& schedule, const TeamMemberVO& member) {
    TeamMemberTO row = rowOf(schedule, member);
    return !schedule.retired && _teamMembers.save(row);
}

bool ScheduleStore::keepConfirmation(const SchedulePtr& schedule, const QString& number) {
    schedule->workorderConfirmation = number;
    return !schedule->retired && _properties.write(Properties::workorderConfirmation(*schedule), number);
}

std::optional<int> ScheduleStore::storedMinutes(const ScheduleVO& schedule, const TeamMemberVO& member) {
    const TeamMembersDatabase::Found row = _teamMembers.select(rowOf(schedule, member));
    // A stored 0 is returned as 0, which differs from having no row.
    return row ? std::optional(row->timeWorked) : std::nullopt;
}

void ScheduleStore::retire(const SchedulePtr& schedule) {
    schedule->retired = true;
    const auto found = _entries.find(schedule->scheduleKey());
    // The key may by now belong to a newer object, which has to stay.
    if (found != _entries.end() && found->second.schedule == schedule)
        _entries.erase(found);
}

void ScheduleStore::retireAll() {
    for (const auto& [key, entry] : std::exchange(_entries, {}))
        entry.schedule->retired = true;
}
