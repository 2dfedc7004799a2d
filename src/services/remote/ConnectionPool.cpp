#include "services/remote/ConnectionPool.h"

#include "platform/Clock.h"

#include <QNetworkAccessManager>

#include <algorithm>

ConnectionPool::ConnectionPool(Clock& clock) : _clock(clock) {}

QNetworkAccessManager* ConnectionPool::take() {
    if (_idle.empty())
        return new QNetworkAccessManager(this);
    const Idle last = _idle.back();
    _idle.pop_back();
    delete last.timer;
    return last.network;
}

void ConnectionPool::giveBack(QNetworkAccessManager* network, bool endedWhole) {
    if (!endedWhole) {
        _close(network);
        return;
    }
    Timer* timer = _clock.createTimer().release();
    timer->setParent(network);
    connect(timer, &Timer::timeout, this, [this, network] {
        std::erase_if(_idle, [network](const Idle& idle) { return idle.network == network; });
        _close(network);
    });
    timer->startOnce(IDLE_LIMIT);
    _idle.push_back({network, timer});
}

void ConnectionPool::_close(QNetworkAccessManager* network) {
    // The network may be in the middle of telling of its last reply.
    network->deleteLater();
}
