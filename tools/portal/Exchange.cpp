/*
 * Writes replies by hand to the responder of one request, so that a reply can also be cut short or
 * withheld. Copies of an exchange share one responder, and each public action first checks that
 * the socket is still connected.
 */
#include "portal/Exchange.h"

namespace portal {

Exchange::Exchange(QHttpServerResponder&& responder)
    : _responder(std::make_shared<QHttpServerResponder>(std::move(responder))), _socket(_responder->socket()) {}

void Exchange::send(const Response& response) const {
    if (!_isOpen())
        return;
    _writeHead(response, response.body.size());
    _responder->writeBody(response.body);
}

void Exchange::sendCutOff(const Response& response) const {
    if (!_isOpen())
        return;
    // Even an empty body has to fall short of what was announced.
    _writeHead(response, qMax(response.body.size(), qsizetype(1)));
    // A body of 5 bytes is announced as 5 and sent as 2. disconnectFromHost still delivers what is
    // waiting to be written, whereas the abort in drop discards it.
    _responder->writeBody(response.body.first(response.body.size() / 2));
    _socket->disconnectFromHost();
}

void Exchange::drop() const {
    if (_isOpen())
        _socket->abort();
}

void Exchange::closeBeforeNext() const {
    // This only marks the socket; the connection stays open for now.
    if (_isOpen())
        _socket->setProperty(CLOSE_BEFORE_NEXT, true);
}

bool Exchange::_isOpen() const {
    // The QPointer turns null when the socket is deleted, so it is tested before the state.
    return _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

void Exchange::_writeHead(const Response& response, qsizetype length) const {
    _responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    _responder->writeHeaders({{"Content-Type", response.contentType},
                              {"Content-Length", QByteArray::number(length)},
                              {"Cache-Control", "no-store"}});
    if (!response.location.isEmpty())
        _responder->writeHeader("Location", response.location);
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        _responder->writeHeader(name, value);
}

} // namespace portal
