#pragma once

#include "vos/Fields.h"

#include <algorithm>

/// The whole numbers from `min` to `max`. The portal may offer billions, so they are never listed.
struct IntRange {
    int min = 0;
    int max = -1;

    qint64 size() const { return std::max<qint64>(0, qint64{max} - min + 1); }
    bool contains(qint64 value) const { return min <= value && value <= max; }
    bool operator==(const IntRange&) const = default;

    DRAVLIN_FIELDS(IntRange, min, max)
};
