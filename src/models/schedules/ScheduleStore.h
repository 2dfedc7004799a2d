#pragma once

#include "vos/Forward.h"
#include "vos/Keys.h"
#include "vos/SummaryVO.h"

#include <functional>
#include <map>
#include <optional>

class DatabaseConnection;
class PropertiesDatabase;
class SchedulesDatabase;
class TeamMembersDatabase;

/// Holds the one object of each visit, and is the only way to and from its row. Every list, selection and request
/// shares that object, so no stale copy can be saved over newer work.
class ScheduleStore {
public:
    /// Made to a visit just before it is stored, and taken back if that fails, or the caller's transaction does.
    using Change = std::function<void(ScheduleVO&)>;

    ScheduleStore(DatabaseConnection& database, SchedulesDatabase& schedules, TeamMembersDatabase& teamMembers,
                  PropertiesDatabase& properties)
        : _database(database), _schedules(schedules), _teamMembers(teamMembers), _properties(properties) {}

    /// The objects of the visits in a reply, each once. One that is known takes over what the portal now says of it;
    /// a new one is given its stored state.
    ScheduleList adopt(const ScheduleList& listed);
    /// Tries again to read a row that could not be read when its visit was listed.
    void catchUp(const SchedulePtr& schedule);

    /// None without details.
    static std::optional<SummaryVO> summarize(const ScheduleVO& schedule);

    /// Stores the visit with a fresh summary. Refuses one that is retired, or whose row has not been read yet.
    [[nodiscard]] bool save(const SchedulePtr& schedule, const Change& change = {});
    /// Stores the visit and the minutes of all its members, or nothing.
    [[nodiscard]] bool saveWithTeam(const SchedulePtr& schedule, const Change& change);
    [[nodiscard]] bool saveTeamMember(const ScheduleVO& schedule, const TeamMemberVO& member);
    /// Sets the visit's workorder confirmation number and stores it, so that it outlasts the app.
    [[nodiscard]] bool keepConfirmation(const SchedulePtr& schedule, const QString& number);
    /// None when there is no row for the member.
    std::optional<int> storedMinutes(const ScheduleVO& schedule, const TeamMemberVO& member);

    /// Lets go of a visit for good. Should it be listed again, it is a new object.
    void retire(const SchedulePtr& schedule);
    void retireAll();

private:
    struct Entry {
        SchedulePtr schedule;
        bool unread = false;
    };

    void _read(Entry& entry);

    DatabaseConnection& _database;
    SchedulesDatabase& _schedules;
    TeamMembersDatabase& _teamMembers;
    PropertiesDatabase& _properties;
    std::map<ScheduleKey, Entry> _entries;
};
