#pragma once

#include "framework/EventBus.h"
#include "platform/Clock.h"
#include "utils/ServiceConfigUtil.h"

class ReachabilityMonitor;

/// Reports whether the portal can be reached, between a start and a stop.
class OnlineMonitorService : public QObject {
public:
    OnlineMonitorService(EventBus& bus, Clock& clock, const ServiceConfigUtil& config)
        : _bus(bus), _clock(clock), _config(config) {}

    void startPollingForConnection();
    void stopPollingForConnection();

private:
    EventBus& _bus;
    Clock& _clock;
    const ServiceConfigUtil& _config;
    ReachabilityMonitor* _monitor = nullptr;
};
