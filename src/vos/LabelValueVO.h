#pragma once

#include "vos/Fields.h"

/// One entry of a choice list.
struct LabelValueVO {
    QString label; ///< What the rep reads.
    QString data;  ///< What is stored and sent.

    bool operator==(const LabelValueVO&) const = default;

    DRAVLIN_FIELDS(LabelValueVO, label, data)
};
