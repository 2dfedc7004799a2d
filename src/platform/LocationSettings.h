#pragma once

/// The device's own page for switching location access on.
class LocationSettings {
public:
    virtual ~LocationSettings() = default;

    virtual bool isSupported() const = 0;
    virtual void open() = 0;
};

/// Linux desktops have no common page for this.
class UnsupportedLocationSettings : public LocationSettings {
public:
    bool isSupported() const override { return false; }
    void open() override {}
};
