/*
 * Drives the camera, scanner, camera roll and file sheet the way taps would, with the pictures
 * coming from the fake device. Steps first look up an item of the open screen, then feed or choose
 * something.
 */
#include "support/DeviceTest.h"

#include "views/device/FolderSheet.h"
#include "views/device/ScannerUtil.h"

#include <QSignalSpy>

void DeviceTest::takePicture(const QImage& scene) {
    item("viewfinder");
    device.camera.show(scene);
    tap("shutterButton");
}

void DeviceTest::scan(const QImage& frame) {
    item("scannerDoneButton");
    // Has to listen before the frame is shown, or a code reported at once would go uncounted and
    // the wait would not end.
    const QSignalSpy reads(&get<ScannerUtil>().scanner(), &BarcodeScanner::codeFound);
    device.camera.show(frame);
    waitFor("the barcode to be read", [&] { return !reads.isEmpty(); });
    settle();
}

QString DeviceTest::addToCameraRoll(const QString& name, const QImage& picture) {
    // The name may hold subfolders, and its suffix chooses the image format.
    const QString path = device.cameraRoll.pictures.filePath(name);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()) && picture.save(path));
    return path;
}

void DeviceTest::pickFromCameraRoll(const QString& name) {
    QList<QQuickItem*> found;
    waitFor(name + " in the camera roll", [&] {
        found = findAll("cameraRollPicture");
        // Only an exact match of the text counts; of several, the first is tapped.
        found.removeIf([&](const QQuickItem* picture) { return picture->property("text") != name; });
        return !found.isEmpty();
    });
    tap(found.first());
}

void DeviceTest::pickFile(const QString& path) {
    _showFolder(QFileInfo(path).path());
    tapText(QFileInfo(path).fileName());
}

void DeviceTest::pickFolder(const QString& path) {
    _showFolder(path);
    tap("chooseFolderButton");
}

void DeviceTest::_showFolder(const QString& path) {
    item("fileList");
    // Sets the folder on the sheet directly instead of tapping down to it.
    navigator()->findChild<FolderSheet*>()->setFolder(path);
}
