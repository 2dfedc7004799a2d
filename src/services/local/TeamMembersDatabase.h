#pragma once

#include "services/local/RecordTable.h"
#include "vos/TeamMemberVO.h"

/// The minutes entered for the members of a visit's team.
class TeamMembersDatabase : public RecordTable<TeamMemberTO> {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"TeamMembersDatabase"};

    TeamMembersDatabase(DatabaseConnection& connection, const Clock& clock)
        : RecordTable(connection, clock, {"teammembers", TRACKING_VIEW, {"repControlId", "providerId"}}) {}
};
