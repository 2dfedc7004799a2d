/*
 * Wraps Qt's default position source and derives from its signals whether access is denied.
 * Without a source, each call that would reach it does nothing.
 */
#include "platform/LocationSensor.h"

#include <QGeoPositionInfoSource>

#include <utility>

SystemLocationSensor::SystemLocationSensor() : _source(QGeoPositionInfoSource::createDefaultSource(this)) {
    if (!_source)
        return;
    connect(_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& position) {
        // A position proves that access is granted, so it ends an earlier denial.
        _setMuted(false);
        emit positionUpdated(position.coordinate().latitude(), position.coordinate().longitude());
    });
    connect(_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        // Other errors, such as a timeout, say nothing about access and leave the flag alone.
        if (error == QGeoPositionInfoSource::AccessError || error == QGeoPositionInfoSource::ClosedError)
            _setMuted(true);
    });
}

// The flag is cleared without a signal; a repeated denial then goes from false to true and is
// emitted again.
void SystemLocationSensor::start() {
    // Access may have been granted meanwhile; if not, the source says so again.
    _muted = false;
    if (_source)
        _source->startUpdates();
}

void SystemLocationSensor::stop() {
    if (_source)
        _source->stopUpdates();
}

void SystemLocationSensor::setUpdateInterval(std::chrono::milliseconds interval) {
    if (_source)
        _source->setUpdateInterval(static_cast<int>(interval.count()));
}

void SystemLocationSensor::_setMuted(bool muted) {
    if (std::exchange(_muted, muted) != muted)
        emit mutedChanged();
}
