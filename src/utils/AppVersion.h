#pragma once

#include <QString>

struct AppVersion {
    /// Compares dotted versions part by part, a missing or empty part as 0. False when any part is not a number.
    static bool isAtLeast(const QString& version, const QString& required);
};
