#pragma once

#include "vos/Forward.h"
#include "vos/LabelValueVO.h"

#include <QImage>

#include <optional>

/// A signoff that is being filled in. It outlives its screen, which other screens cover along the way.
struct SignoffEntries {
    QString managerName;
    QString managerComments;
    QString repComments;
    std::optional<LabelValueVO> selectedManagerTitle;
    std::optional<LabelValueVO> selectedSignoffDates;
    int selectedTotalTeamMinutes = -1;
    QImage signature;
};
