/*
 * Answers questions about the device through Qt, with the Android test worked out from the
 * system's name. Sizes and densities are those of the primary screen, so they need a running
 * `QGuiApplication`.
 */
#include "platform/DeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>

bool DeviceInfo::isAndroidLike() const {
    const QString name = os().toLower();
    return name.contains("android") || name.contains("cyanogenmod") || name.contains("linux");
}

QString SystemDeviceInfo::os() const {
    return QSysInfo::prettyProductName();
}

QString SystemDeviceInfo::manufacturer() const {
    QFile vendor("/sys/class/dmi/id/sys_vendor");
    // Linux on PC hardware names the maker here; where the file cannot be opened, the product type
    // stands in.
    return vendor.open(QIODevice::ReadOnly) ? QString::fromUtf8(vendor.readLine()).trimmed() : QSysInfo::productType();
}

QString SystemDeviceInfo::runtimeVersion() const {
    return QString("Qt %1").arg(qVersion());
}

bool SystemDeviceInfo::isIos() const {
    return QSysInfo::productType() == "ios";
}

QSize SystemDeviceInfo::screenResolution() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen->size() * screen->devicePixelRatio();
}

double SystemDeviceInfo::screenDpi() const {
    // Outside iOS one of Qt's units stands for 1/160 inch at arm's length, whatever a monitor says of itself.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With a pixel ratio of 2 this gives 320 outside iOS.
    return (isIos() ? screen->physicalDotsPerInch() : 160) * screen->devicePixelRatio();
}

QString SystemDeviceInfo::documentsDirectory() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

qint64 SystemDeviceInfo::freeSpace() const {
    const QString documents = documentsDirectory();
    // The documents directory may not exist yet, and a missing path has no volume to ask.
    return QStorageInfo(QDir(documents).exists() ? documents : QDir::homePath()).bytesAvailable();
}
