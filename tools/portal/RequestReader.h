#pragma once

#include "portal/Request.h"

class QHttpServerRequest;

namespace portal {

/// Decodes an HTTP request. One that cannot be decoded comes back with its `refusal` set.
[[nodiscard]] Request readRequest(const QHttpServerRequest& http);

} // namespace portal
