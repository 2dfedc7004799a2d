#pragma once

#include "vos/Forward.h"

/// Carries the objects of a visit's earlier details over into newly loaded ones. Screens and requests that hold a
/// planogram, a member or a document thus go on working on the visit itself, never on a copy that it has left behind.
struct DetailsRefresh {
    /// Each takes the portal's new content, and has to be restored afterwards. The one that the rep has open may hold
    /// entries that are not stored yet, and stays as it is.
    static void keepPlanograms(const ScheduleDetailsVO& earlier, ScheduleDetailsVO& fresh, const PlanogramPtr& open);

    /// Each keeps the addresses that were found for it.
    static void keepDocuments(const ScheduleDetailsVO& earlier, ScheduleDetailsVO& fresh);

    /// Each keeps its payroll entries. This follows the restore, which knows only the minutes that were confirmed.
    static void keepTeam(const ScheduleDetailsVO& earlier, ScheduleDetailsVO& fresh);
};
