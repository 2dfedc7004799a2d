/*
 * Brings the visit that is already selected to a stage through PlanogramWork, then stores it
 * through the schedule model, either by confirming payroll or by a plain save.
 */
#include "support/FinishedVisit.h"

#include "framework/Injector.h"
#include "models/SelectedScheduleModel.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

#include <stdexcept>

SchedulePtr finishSelectedVisit(Injector& injector, Stage stage) {
    auto& model = injector.get<SelectedScheduleModel>();
    SchedulePtr visit = model.selectedSchedule();
    PlanogramWork(injector).workVisit(visit, stage);

    const bool signedOff = stage == Stage::SignedOff;
    // Each planogram was signed off with MINUTES, so three planograms give 3 * 10 = 30. The time
    // has to be in place before payroll is confirmed below, and the visit needs at least one team
    // member.
    if (signedOff)
        visit->details->teamMembers.first()->timeWorked =
            PlanogramWork::MINUTES * int(visit->details->planograms.size());
    if (!(signedOff ? model.confirmPayroll("") : model.saveSelectedSchedule()))
        throw std::runtime_error("Could not store the visit");
    return visit;
}
