#pragma once

#include "utils/parsing/Field.h"
#include "vos/LabelValueVO.h"

/// Reads the lists that the rep chooses from. They differ in which entries count.
class ChoiceListParser {
public:
    static QList<LabelValueVO> reportingReasons(Field list);
    static QList<LabelValueVO> signoffDates(Field list);
    static QList<LabelValueVO> managerTitles(Field list);
    static QList<LabelValueVO> rescheduleDates(Field list);
    static QList<LabelValueVO> rescheduleReasons(Field list);
};
