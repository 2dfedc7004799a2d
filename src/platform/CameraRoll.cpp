/*
 * Asks Qt for the user's pictures folder, which counts as supported only while it exists.
 */
#include "platform/CameraRoll.h"

#include <QFileInfo>
#include <QStandardPaths>

bool SystemCameraRoll::isSupported() const {
    return QFileInfo(folder()).isDir();
}

QString SystemCameraRoll::folder() const {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
