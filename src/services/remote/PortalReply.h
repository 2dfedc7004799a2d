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
};

/// What the rep reads when a reply came but makes no sense.
inline constexpr QLatin1StringView UNREADABLE_REPLY{"The portal's reply could not be read. Please try again."};

using ReplyHandler = std::function<void(const PortalReply&)>;
using ProgressHandler = std::function<void(qint64 bytesSent, qint64 bytesTotal)>;
