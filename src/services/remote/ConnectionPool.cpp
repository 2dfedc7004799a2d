/*
 * Hands out network managers for requests to one host and takes them back afterwards, so that a
 * connection can serve several requests in turn. A network is in _idle only between giveBack and
 * the next take, and in that time its timer closes it at the limit. When no idle network is fresh
 * enough, take makes a new one. Alongside this, the host's resolved addresses let sendWithoutDelay
 * pick out the right sockets among the process's descriptors.
 */
#include "services/remote/ConnectionPool.h"

#include "platform/Clock.h"

#include <QDir>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QUrl>

#include <algorithm>
#include <utility>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

ConnectionPool::ConnectionPool(Clock& clock, const QUrl& portal)
    : _clock(clock), _portalHost(portal.host()), _portalPort(portal.port(portal.scheme() == "https" ? 443 : 80)) {
    _lookUpPortal();
}

void ConnectionPool::_lookUpPortal() {
    if (QHostAddress address; address.setAddress(_portalHost)) {
        _portalAddresses = {address};
        return;
    }
    // Qt's own connection looks the name up as well, and the answer comes before the connection is made.
    _lookingUp = true;
    QHostInfo::lookupHost(_portalHost, this, [this](const QHostInfo& info) {
        _lookingUp = false;
        _portalAddresses = info.addresses();
    });
}

void ConnectionPool::sendWithoutDelay() const {
#ifdef Q_OS_LINUX
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        bool isNumber = false;
        const int socket = name.toInt(&isNumber);
        int type = 0;
        socklen_t size = sizeof type;
        if (!isNumber || getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM)
            continue;
        sockaddr_storage peer{};
        size = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
            (peer.ss_family != AF_INET && peer.ss_family != AF_INET6))
            continue;
        // The port is in the same place in both kinds of address.
        const QHostAddress address(reinterpret_cast<const sockaddr*>(&peer));
        if (ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port) != _portalPort ||
            std::ranges::none_of(_portalAddresses, [&](const QHostAddress& portal) {
                // An IPv4 peer on an IPv6 socket is reported as a mapped address, which would not
                // equal the looked-up one unconverted.
                return portal.isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
            }))
            continue;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
#endif
}

QNetworkAccessManager* ConnectionPool::take() {
    // A failed lookup leaves the list empty, so the next take tries again; the flag keeps a second
    // lookup from starting meanwhile.
    if (_portalAddresses.isEmpty() && !_lookingUp)
        _lookUpPortal();
    const QDateTime now = _clock.now();
    while (!_idle.empty()) {
        const Idle last = _idle.back();
        _idle.pop_back();
        // Left running, the timer would close the network while it carries the next request.
        delete last.timer;
        const qint64 idled = last.since.msecsTo(now);
        // A negative age means that the clock was set back, so the true idle time is unknown and
        // the network is closed.
        if (idled >= 0 && idled < last.limit.count())
            return last.network;
        _close(last.network);
    }
    return new QNetworkAccessManager(this);
}

void ConnectionPool::giveBack(QNetworkAccessManager* network, bool endedWhole, bool onNewConnection,
                              std::optional<std::chrono::seconds> portalKeepsFor) {
    // A portal that keeps connections for 4 s gives min(3000, 4000 - 2000) = 2000 ms, one with 10
    // s gives 3000, and one with 2 s gives 0, which closes the network below.
    const std::chrono::milliseconds limit =
        portalKeepsFor ? std::min<std::chrono::milliseconds>(IDLE_LIMIT, *portalKeepsFor - MARGIN) : IDLE_LIMIT;
    if (!endedWhole || limit <= std::chrono::milliseconds::zero()) {
        _close(network);
        return;
    }
    // In case the connection was made before the portal's address was known; a kept one has had it turned off.
    if (onNewConnection)
        sendWithoutDelay();
    Timer* timer = _clock.createTimer().release();
    timer->setParent(network);
    connect(timer, &Timer::timeout, this, [this, network] {
        std::erase_if(_idle, [network](const Idle& idle) { return idle.network == network; });
        _close(network);
    });
    timer->startOnce(limit);
    _idle.push_back({network, timer, _clock.now(), limit});
}

void ConnectionPool::clear() {
    // The timer goes first, because deleteLater leaves the network alive until control returns to
    // the event loop.
    for (const Idle& idle : std::exchange(_idle, {})) {
        delete idle.timer;
        _close(idle.network);
    }
}

void ConnectionPool::_close(QNetworkAccessManager* network) {
    // The network may be in the middle of telling of its last reply.
    network->deleteLater();
}
