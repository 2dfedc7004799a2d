#pragma once

#include "portal/Office.h"

#include <QMap>

namespace portal {

[[nodiscard]] QString detailsReply(const Office& office, const Visit& visit);
[[nodiscard]] QString rescheduleReply(const Office& office, const Visit& visit, const Rep& rep);

/// The dates to which a visit may be moved, by their codes.
[[nodiscard]] QMap<QString, QDate> datesOnOffer(const Visit& visit, QDate today);

} // namespace portal
