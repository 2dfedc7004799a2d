/*
 * Puts an interface between the app and Qt's positioning, with positions and denied access
 * arriving as signals.
 */
#pragma once

#include <QObject>

#include <chrono>

class QGeoPositionInfoSource;

class LocationSensor : public QObject {
    Q_OBJECT
public:
    virtual bool isSupported() const = 0;
    /// Whether the device denies the app its location.
    virtual bool isMuted() const = 0;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setUpdateInterval(std::chrono::milliseconds interval) = 0;

signals:
    void mutedChanged();
    void positionUpdated(double latitude, double longitude);
};

class SystemLocationSensor : public LocationSensor {
public:
    SystemLocationSensor();

    bool isSupported() const override { return _source != nullptr; }
    bool isMuted() const override { return _muted; }

    void start() override;
    void stop() override;
    void setUpdateInterval(std::chrono::milliseconds interval) override;

private:
    // Emits mutedChanged when the value differs from the last one, so repeated errors raise one
    // signal.
    void _setMuted(bool muted);

    // Null where the platform offers no source; otherwise a child of this object, which deletes
    // it.
    QGeoPositionInfoSource* _source;
    bool _muted = false;
};
