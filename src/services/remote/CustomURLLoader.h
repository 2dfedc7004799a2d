#pragma once

#include "services/remote/PortalReply.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class Timer;

/// One POST. It goes on the wire at most once, calls its handler at most once, and then deletes itself.
class CustomURLLoader : public QObject {
    Q_OBJECT
public:
    /// Larger than any reply of the portal's, documents aside, which are fetched elsewhere. See PROTOCOL.md.
    static constexpr qint64 REPLY_LIMIT = 16 * 1024 * 1024;

    CustomURLLoader(ReplyHandler onReply, QObject* parent);
    ~CustomURLLoader() override;

    /// Sends on a connection of `network`, which must carry nothing else until `ended`.
    void load(QNetworkAccessManager& network, const QUrl& url, const QByteArray& contentType, const QByteArray& body);
    void limitTime(Clock& clock, std::chrono::milliseconds limit);

    /// The same, but the time starts afresh whenever more of the body has gone out.
    void limitIdleTime(Clock& clock, std::chrono::milliseconds limit);

    /// Fails without sending, but like any other request only after the caller has returned.
    void failLater(const QString& text);

    /// Cuts the connection. The handler is not called.
    void close();

signals:
    void progress(qint64 bytesSent, qint64 bytesTotal);
    /// Once, as the body begins to go out, when a connection was opened for the request.
    void bodyGoingOutOnNewConnection();
    /// Once, when a loaded request is over: `whole` when a reply came in full and was taken as a success,
    /// `onNewConnection` when a connection was opened for it, and how long the portal said it keeps the connection.
    void ended(bool whole, bool onNewConnection, std::optional<std::chrono::seconds> portalKeepsFor);

private:
    void _finish(const PortalReply& reply);
    void _onReply_finishedHandler();
    void _onTimer_completeHandler();

    ReplyHandler _onReply;
    QNetworkReply* _reply = nullptr;
    bool _endedWhole = false;
    bool _onNewConnection = false;
    bool _bodyGoingOut = false;
    bool _sent = false; ///< Some of the request has gone out, so the portal may be acting on it.
    std::optional<std::chrono::seconds> _portalKeepsFor;
    std::unique_ptr<Timer> _timer;
};
