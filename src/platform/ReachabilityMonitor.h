#pragma once

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <optional>

/// Probes an address for as long as it lives, and reports the first finding and every change.
class ReachabilityMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds PROBE_INTERVAL{30};

    ReachabilityMonitor(QUrl url, Clock& clock);

signals:
    void reachableChanged(bool reachable);

private:
    void _probe();

    QUrl _url;
    QNetworkAccessManager _network;
    std::unique_ptr<Timer> _timer;
    std::optional<bool> _reachable;
};
