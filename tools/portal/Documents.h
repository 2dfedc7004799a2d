#pragma once

#include "portal/Office.h"
#include "portal/Response.h"

namespace portal {

/// A training document. A PDF is set from the text fixture of the same name.
[[nodiscard]] Response serveDocument(const Office& office, const QString& fileName);

} // namespace portal
