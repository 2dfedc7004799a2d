#pragma once

#include "support/ScreenTest.h"

/// A screen test with the steps that a rep takes in the camera, the scanner and the file dialogs, once they are open.
class DeviceTest : public ScreenTest {
public:
    void takePicture(const QImage& scene);
    /// Feeds one camera frame to the real decoder, and waits until its code has been reported.
    void scan(const QImage& frame);

    /// Puts a picture into the camera roll, and gives its path.
    QString addToCameraRoll(const QString& name, const QImage& picture);
    void pickFromCameraRoll(const QString& name);
    void pickFile(const QString& path);
    void pickFolder(const QString& path);

private:
    void _showFolder(const QString& path);
};
