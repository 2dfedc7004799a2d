/*
 * Times how photos are made and sent: reducing a large picture against a pipe of JPEG tools,
 * stamping a very long store name against a short one, and uploading against curl. Test pictures
 * are made before the sampling, so their cost is in none of the figures.
 */
#include "bench/PortalBench.h"
#include "utils/FileUtil.h"
#include "utils/SaveImageUtil.h"

#include <QProcess>

namespace {

bool succeeded(const QProcess& process) {
    // UnknownError is the value that QProcess holds while no error has occurred.
    return process.error() == QProcess::UnknownError && process.exitCode() == 0;
}

class PhotoBench : public PortalBench {};

} // namespace

TEST_F(PhotoBench, Reduce) {
    const QString path = documentsPath("camera.jpg");
    require(FileUtil::writeFile(path, SaveImageUtil::encode(cameraPicture({4000, 3000}))), "write the picture");

    const auto reduce = [&] {
        constexpr int SIZE = SaveImageUtil::OPIMIZED_SIZE;
        const QImage picture = SaveImageUtil::load(path, SIZE).picture;
        require(!SaveImageUtil::createPhoto(picture, SIZE, device.clock, "Maple Grove").isEmpty(), "make the photo");
    };
    const auto pipe = [&] {
        QProcess decoder;
        QProcess encoder;
        decoder.setStandardOutputProcess(&encoder);
        // A quarter of 4000 x 3000 is 1000 x 750, which the decoder reaches while it decodes.
        decoder.start("djpeg", {"-scale", "1/4", path});
        encoder.start("cjpeg", {"-quality", "95"});
        // The encoder ends last, after its input has closed, so it is the one to wait for first.
        require(encoder.waitForFinished() && succeeded(encoder), "run cjpeg");
        decoder.waitForFinished();
        require(succeeded(decoder), "run djpeg");
    };
    const Comparison time = compare(
        21, [&] { return millisecondsOf(reduce); }, [&] { return millisecondsOf(pipe); });
    report("12 megapixels to a stamped photo / djpeg | cjpeg", time, 1.5);
}

// The portal's words have no length limit, and the stamp is drawn while the rep waits on Save.
TEST_F(PhotoBench, StampALongStoreName) {
    const QImage picture = cameraPicture({1024, 768});
    QString megabyte;
    // The words have 15 characters, so 69,906 rounds give 1,048,590, just over the limit.
    while (megabyte.size() < 1024 * 1024)
        megabyte += "Westfork Plaza ";
    const auto stamp = [&](const QString& storeName) {
        return [&, storeName] {
            // A new copy for each sample keeps earlier stamps out of the picture. QImage shares
            // the pixels until one side writes to them.
            QImage copy = picture;
            return millisecondsOf([&] { SaveImageUtil::addTimestampToBitmapData(copy, device.clock, storeName); });
        };
    };
    report("Stamp a photo with a store name of a megabyte / of two words",
           compare(21, stamp(megabyte), stamp("Maple Grove")), 1.5);
}

TEST_F(PhotoBench, Upload) {
    startWithOne({});
    const QByteArray jpeg = SaveImageUtil::encode(cameraPicture({1024, 768}));
    const auto takeAndUpload = [&] {
        takePhotos(jpeg);
        return uploadWithApp();
    };
    report("Upload 50 photos / curl", compare(15, takeAndUpload, [this] { return uploadWithCurl(); }), 2);
}
