/*
 * Passes the sensor's signals on to the event bus, between a start that does nothing while polling
 * is already on and a stop.
 */
#include "services/remote/GeolocationService.h"

#include "events/ServiceResponseEvent.h"

#include <utility>

void GeolocationService::startPolling() {
    if (_polling || !_sensor.isSupported())
        return;
    _polling = true;
    _hasFix = false;
    connect(&_sensor, &LocationSensor::positionUpdated, this, &GeolocationService::_onSensor_updateHandler);
    _sensor.setUpdateInterval(FIRST_FIX_INTERVAL);
    _sensor.start();
    // Connected only after start(), so a change raised within it is not reported on top of the
    // status sent below.
    connect(&_sensor, &LocationSensor::mutedChanged, this, &GeolocationService::_reportStatus);
    _reportStatus();
}

void GeolocationService::stopPolling() {
    if (!std::exchange(_polling, false))
        return;
    _sensor.disconnect(this);
    _sensor.stop();
}

void GeolocationService::_reportStatus() {
    _bus.dispatch(ServiceResponseEvent::GEOLOCATION_STATUS_RESULT, _sensor.isMuted());
}

void GeolocationService::_onSensor_updateHandler(double latitude, double longitude) {
    _bus.dispatch(ServiceResponseEvent::LOCATION_RESULT, {latitude, longitude});
    // Only the first position after a start lengthens the interval, from 1000 ms to 240000.
    if (!std::exchange(_hasFix, true))
        _sensor.setUpdateInterval(UPDATE_INTERVAL);
}
