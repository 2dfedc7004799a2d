#pragma once

#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <optional>

/// How a request ended: with the portal's whole text, or with the reason why there is none.
struct PortalReply {
    QString text;
    std::optional<QString> failure; ///< Never empty, and fit for the rep to read.
};

/// What the rep reads when a reply came but makes no sense.
inline constexpr QLatin1StringView UNREADABLE_REPLY{"The portal's reply could not be read. Please try again."};

using ReplyHandler = std::function<void(const PortalReply&)>;
using ProgressHandler = std::function<void(qint64 bytesSent, qint64 bytesTotal)>;
