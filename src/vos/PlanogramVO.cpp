#include "vos/PlanogramVO.h"

#include "vos/ScheduleVO.h"

std::optional<PlanogramKey> PlanogramVO::planogramKey() const {
    const SchedulePtr visit = schedule.lock();
    if (!visit)
        return std::nullopt;
    return PlanogramKey{visit->scheduleKey(), planoId};
}
