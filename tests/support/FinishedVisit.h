#pragma once

#include "support/PlanogramWork.h"

/// Works all of the selected visit up to a stage and stores its summary. One that is signed off also gets its payroll,
/// with every minute going to the lead, and is then ready for upload. Throws when a step fails.
SchedulePtr finishSelectedVisit(Injector& injector, Stage stage = Stage::SignedOff);
