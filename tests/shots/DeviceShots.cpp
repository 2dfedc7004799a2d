/*
 * Walks through the ways a picture gets into or out of the app, with a shot at each, in a single
 * run whose steps build on each other. The empty camera roll has to be shown before pictures are
 * added, and one of the added files is shared at the end.
 */
#include "platform/ShareService.h"
#include "shots/ShotTest.h"
#include "support/Pictures.h"
#include "views/device/PictureSource.h"
#include "views/device/ScannerUtil.h"

using DeviceShots = ShotTest;

TEST_F(DeviceShots, CameraScannerCameraRollAndFileDialogs) {
    launch();
    auto& pictures = get<PictureSource>();
    const QImage label = barcodePicture("036000291452", "UPC-A");

    pictures.fromCamera(SaveImageUtil::OPIMIZED_SIZE, window(), {});
    device.camera.show(label);
    shot("Camera");
    tap("closeOverlayButton");

    get<ScannerUtil>().startScanner(ScannerUtil::createOptions(), window(), [](const QString&) {});
    scan(label);
    shot("Scanner");
    tapText("Done");

    pictures.fromCameraRoll(SaveImageUtil::OPIMIZED_SIZE, window(), {});
    item("cameraRoll");
    shot("CameraRoll-Empty");

    addToCameraRoll("Maple Grove/Endcap.jpg", label);
    const QString path = addToCameraRoll("Shelf label, cereal aisle, after the reset.jpg", label);
    pictures.fromFilePicker(SaveImageUtil::OPIMIZED_SIZE, window(), {});
    shot("FilePicker");

    // Set only now, because the earlier shots need the permission and it stays denied from here
    // on.
    device.permissions.current = Permissions::Status::Denied;
    pictures.fromCameraRoll(SaveImageUtil::OPIMIZED_SIZE, window(), {});
    shot("CameraRoll-Refused");
    tapText("OK");

    get<ShareService>().share({path});
    shot("SaveCopy");
}
