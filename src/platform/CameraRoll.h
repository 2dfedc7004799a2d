#pragma once

#include <QString>

/// Where the user keeps pictures on the device.
class CameraRoll {
public:
    virtual ~CameraRoll() = default;

    virtual bool isSupported() const = 0;
    virtual QString folder() const = 0;
};

/// The user's pictures folder, if there is one.
class SystemCameraRoll : public CameraRoll {
public:
    bool isSupported() const override;
    QString folder() const override;
};
