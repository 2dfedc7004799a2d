#include "services/remote/ConnectionPool.h"

#include "platform/Clock.h"

#include <QDir>
#include <QNetworkAccessManager>

#include <algorithm>
#include <utility>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

/// Qt leaves Nagle's algorithm on for its HTTP connections and has no way to turn it off. It writes a request's head
/// and body apart, so on a kept connection the body waits for the head to be acknowledged: a round trip, and 40 ms
/// more where the server puts off its acknowledgements, as servers do on a connection that goes back and forth.
/// This turns it off on every open TCP connection of the app, which suits them all. The first request on a connection
/// still waits, as it did when every request had a connection of its own.
void sendWithoutDelay() {
#ifdef Q_OS_LINUX
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        bool isNumber = false;
        const int socket = name.toInt(&isNumber);
        int type = 0;
        socklen_t size = sizeof type;
        if (!isNumber || getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM)
            continue;
        sockaddr_storage address{};
        size = sizeof address;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            (address.ss_family != AF_INET && address.ss_family != AF_INET6))
            continue;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
#endif
}

} // namespace

ConnectionPool::ConnectionPool(Clock& clock) : _clock(clock) {}

QNetworkAccessManager* ConnectionPool::take() {
    const QDateTime now = _clock.now();
    while (!_idle.empty()) {
        const Idle last = _idle.back();
        _idle.pop_back();
        delete last.timer;
        const qint64 idled = last.since.msecsTo(now);
        if (idled >= 0 && idled < IDLE_LIMIT.count())
            return last.network;
        _close(last.network);
    }
    return new QNetworkAccessManager(this);
}

void ConnectionPool::giveBack(QNetworkAccessManager* network, bool endedWhole, bool onNewConnection) {
    if (!endedWhole) {
        _close(network);
        return;
    }
    // A kept connection has had its delay turned off already.
    if (onNewConnection)
        sendWithoutDelay();
    Timer* timer = _clock.createTimer().release();
    timer->setParent(network);
    connect(timer, &Timer::timeout, this, [this, network] {
        std::erase_if(_idle, [network](const Idle& idle) { return idle.network == network; });
        _close(network);
    });
    timer->startOnce(IDLE_LIMIT);
    _idle.push_back({network, timer, _clock.now()});
}

void ConnectionPool::clear() {
    for (const Idle& idle : std::exchange(_idle, {})) {
        delete idle.timer;
        _close(idle.network);
    }
}

void ConnectionPool::_close(QNetworkAccessManager* network) {
    // The network may be in the middle of telling of its last reply.
    network->deleteLater();
}
