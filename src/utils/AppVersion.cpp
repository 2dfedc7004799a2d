/*
 * Turns both versions into lists of numbers and lets the vectors' own ordering decide, so 1.10 is
 * above 1.9.
 */
#include "utils/AppVersion.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace {

/// Without trailing zeros, so that 2.0 and 2.0.0 are the same.
std::optional<std::vector<qulonglong>> partsOf(const QString& version) {
    std::vector<qulonglong> parts;
    for (const QString& part : version.split('.')) {
        bool isNumber = true;
        parts.push_back(part.trimmed().isEmpty() ? 0 : part.toULongLong(&isNumber));
        if (!isNumber)
            return std::nullopt;
    }
    // Otherwise {2, 0, 0} would rank above {2, 0}, and 2.0 would not meet a required 2.0.0.
    while (!parts.empty() && parts.back() == 0)
        parts.pop_back();
    return parts;
}

} // namespace

bool AppVersion::isAtLeast(const QString& version, const QString& required) {
    const auto have = partsOf(version);
    const auto need = partsOf(required);
    return have && need && *have >= *need;
}
