/*
 * Makes a new monitor at each start, puts its changes of reachability on the bus, and lets go of
 * it at the stop.
 */
#include "services/remote/OnlineMonitorService.h"

#include "events/ServiceResponseEvent.h"
#include "platform/ReachabilityMonitor.h"

#include <utility>

void OnlineMonitorService::startPollingForConnection() {
    if (_monitor)
        return;
    _monitor = new ReachabilityMonitor(QUrl(_config.REMOTE_ENDPOINT), _clock);
    _monitor->setParent(this);
    connect(_monitor, &ReachabilityMonitor::reachableChanged, this,
            [this](bool reachable) { _bus.dispatch(ServiceResponseEvent::ONLINE_STATUS_RESULT, reachable); });
}

void OnlineMonitorService::stopPollingForConnection() {
    if (ReachabilityMonitor* monitor = std::exchange(_monitor, nullptr)) {
        // The monitor outlives this call, and a late change must not reach the bus.
        monitor->disconnect(this);
        monitor->deleteLater(); // The stop may come out of one of its own reports.
    }
}
