#pragma once

#include "vos/LabelValueVO.h"

#include <optional>

/// The rep's choice to keep a visit's date or to move it.
struct RescheduleSelections {
    QString rescheduleType; ///< "confirm", which needs nothing more, or "reschedule".
    std::optional<LabelValueVO> selectedDate;
    std::optional<LabelValueVO> selectedReason;
    QString comment;
};
