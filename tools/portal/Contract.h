#pragma once

#include "portal/Request.h"

namespace portal {

/// Every action that the controller takes as a POST.
[[nodiscard]] QStringList actionNames();

/// What is wrong with the shape of a form, upload or page request, such as a missing key; empty when nothing is.
[[nodiscard]] QString breachOfContract(const Request& request);

} // namespace portal
