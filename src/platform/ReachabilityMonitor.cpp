/*
 * Sends a HEAD request at a fixed interval and compares each outcome with the last.
 */
#include "platform/ReachabilityMonitor.h"

#include <QNetworkReply>

#include <utility>

ReachabilityMonitor::ReachabilityMonitor(QUrl url, Clock& clock) : _url(std::move(url)), _timer(clock.createTimer()) {
    _network.setAutoDeleteReplies(true);
    // Half of 30 s is 15000 ms, so a silent server is given up before the next probe.
    _network.setTransferTimeout(static_cast<int>(std::chrono::milliseconds(PROBE_INTERVAL / 2).count()));

    connect(&_network, &QNetworkAccessManager::finished, this, [this](QNetworkReply* reply) {
        // Any answer shows that the server is there, a refusal included.
        const bool reachable = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        // An empty optional differs from both true and false, so the first finding is emitted even
        // when it is false.
        if (std::exchange(_reachable, reachable) != reachable)
            emit reachableChanged(reachable);
    });
    connect(_timer.get(), &Timer::timeout, this, &ReachabilityMonitor::_probe);
    _timer->start(PROBE_INTERVAL);
    _probe();
}

void ReachabilityMonitor::_probe() {
    _network.head(QNetworkRequest(_url));
}
