#pragma once

#include "portal/Office.h"

namespace portal {

[[nodiscard]] QString signInReply(const Office& office, const Rep& rep);
[[nodiscard]] QString scheduleListReply(const QList<Visit>& visits, const Rep& rep, QDate today);
[[nodiscard]] QString precallReply(const Visit& visit);
[[nodiscard]] QString componentsReply(const Visit& visit, QDate today);

} // namespace portal
