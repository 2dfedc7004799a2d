#pragma once

#include "portal/Response.h"

#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

namespace portal {

/// The way back to the client of one request. It may be kept for later: once the client has gone it does nothing.
class Exchange {
public:
    explicit Exchange(QHttpServerResponder&& responder);

    void send(const Response& response) const;
    /// Announces the whole body, sends half of it and hangs up.
    void sendCutOff(const Response& response) const;
    void drop() const;
    /// Closes the connection as soon as another request begins to come on it.
    void closeBeforeNext() const;

    static constexpr char CLOSE_BEFORE_NEXT[] = "portalCloseBeforeNext";

private:
    [[nodiscard]] bool _isOpen() const;
    void _writeHead(const Response& response, qsizetype length) const;

    std::shared_ptr<QHttpServerResponder> _responder;
    QPointer<QTcpSocket> _socket;
};

} // namespace portal
