#pragma once

#include "models/SelectedPlanogramModel.h"
#include "vos/PlanogramVO.h"

/// The selected planogram's plain photos against its minimum, as in "2/3 Completed".
inline QString photoProgress(const SelectedPlanogramModel& model) {
    const PlanogramPtr planogram = model.selectedPlanogram();
    if (!planogram)
        return {};
    return QString("%1/%2 Completed").arg(model.plainImages().size()).arg(planogram->projectMinimumPhotosRequired);
}
