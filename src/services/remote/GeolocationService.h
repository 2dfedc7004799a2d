#pragma once

#include "framework/EventBus.h"
#include "platform/LocationSensor.h"

/// Polls the device's position while the app is in the foreground.
class GeolocationService : public QObject {
public:
    static constexpr std::chrono::milliseconds FIRST_FIX_INTERVAL{1000};
    static constexpr std::chrono::milliseconds UPDATE_INTERVAL{240000};

    GeolocationService(EventBus& bus, LocationSensor& sensor) : _bus(bus), _sensor(sensor) {}

    void startPolling();
    void stopPolling();

    /// Beware the name: true means that the sensor is being polled and access is denied.
    bool getGeolocationAvailable() const { return _polling && _sensor.isMuted(); }

private:
    void _reportStatus();
    void _onSensor_updateHandler(double latitude, double longitude);

    EventBus& _bus;
    LocationSensor& _sensor;
    bool _polling = false;
    bool _hasFix = false;
};
