#pragma once

#include "services/remote/ConnectionPool.h"
#include "services/remote/PortalReply.h"

#include <QObject>
#include <QUrl>

#include <chrono>

class Clock;
class CustomURLLoader;
class RequestObject;

/// Carries requests to the portal's controller, any number at once, and knows nothing of what they mean.
/// Each ends in one call of its handler, after the call that started it has returned. A request goes on a connection
/// that the last one has left open, if there is one, and is never sent a second time on another.
class PortalTransport : private QObject {
public:
    static constexpr std::chrono::milliseconds TIMEOUT{240000};

    PortalTransport(Clock& clock, QString endpoint)
        : _clock(clock), _endpoint(std::move(endpoint)), _pool(clock, QUrl(_endpoint)) {}
    ~PortalTransport() override;

    void post(const RequestObject& fields, ReplyHandler onReply);

    /// A photo on a weak signal takes as long as it takes, so this times out only after TIMEOUT without progress.
    void upload(const RequestObject& fields, const QString& filePath, ProgressHandler onProgress, ReplyHandler onReply);

    /// Ends a request that cannot be sent.
    void refuse(const QString& reason, ReplyHandler onReply);

    /// Cuts off whatever is in flight, and closes the connections that are kept. Those handlers are never called.
    void closeAll();

private:
    void _load(CustomURLLoader* loader, const QUrl& url, const QByteArray& contentType, const QByteArray& body);

    Clock& _clock;
    QString _endpoint;
    ConnectionPool _pool;
};
