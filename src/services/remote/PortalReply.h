#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <optional>

/// How a request ended: with what came back whole, or with the reason why nothing did.
struct PortalReply {
    QByteArray body;
    QByteArray contentType;         ///< As its header says, charset and all.
    std::optional<QString> failure; ///< Never empty, and fit for the rep to read.
    /// With a failure: the request went out, whole or in part, and no whole reply came back, so the portal may have
    /// acted on it. Otherwise nothing of it left the device, or what came back was an answer all the same: an HTTP
    /// error, a redirect or a reply too large to be the portal's.
    bool replyLost = false;
};

/// What the rep reads when a reply came but makes no sense.
inline constexpr QLatin1StringView UNREADABLE_REPLY{"The portal's reply could not be read. Please try again."};

using ReplyHandler = std::function<void(const PortalReply&)>;
using ProgressHandler = std::function<void(qint64 bytesSent, qint64 bytesTotal)>;
