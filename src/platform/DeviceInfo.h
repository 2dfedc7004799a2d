#pragma once

#include <QSize>
#include <QString>

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    /// The system's name and version, as in "Android 14".
    virtual QString os() const = 0;
    virtual QString manufacturer() const = 0;
    virtual QString runtimeVersion() const = 0;
    virtual bool isIos() const = 0;
    /// Going by the name, which takes in any Linux.
    bool isAndroidLike() const;

    /// In device pixels.
    virtual QSize screenResolution() const = 0;
    virtual double screenDpi() const = 0;

    virtual QString documentsDirectory() const = 0;
    /// Bytes left on the volume that holds the documents directory; -1 when the system cannot tell.
    virtual qint64 freeSpace() const = 0;
};

class SystemDeviceInfo : public DeviceInfo {
public:
    QString os() const override;
    QString manufacturer() const override;
    QString runtimeVersion() const override;
    bool isIos() const override;

    QSize screenResolution() const override;
    double screenDpi() const override;

    QString documentsDirectory() const override;
    qint64 freeSpace() const override;
};
