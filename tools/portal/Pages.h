#pragma once

#include "portal/Office.h"
#include "portal/Response.h"

namespace portal {

[[nodiscard]] QStringList pageKeys();

/// A page of the controller, for the rep whose credentials are in its address.
[[nodiscard]] Response repPage(Office& office, const Request& request);
/// A page outside the controller, open to anybody.
[[nodiscard]] Response publicPage(const QString& path);
[[nodiscard]] Response refusalPage(const QString& reason);

/// Puts a piece of HTML into the frame that all pages share.
[[nodiscard]] QString framed(const QString& content);

} // namespace portal
