#pragma once

#include "portal/Office.h"
#include "portal/Response.h"

namespace portal {

/// Carries out a form or upload request that has kept its contract.
[[nodiscard]] Response act(Office& office, const Request& request);

} // namespace portal
