#include "bench/PortalBench.h"
#include "utils/FileUtil.h"
#include "utils/SaveImageUtil.h"

#include <QProcess>

namespace {

bool succeeded(const QProcess& process) {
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
        decoder.start("djpeg", {"-scale", "1/4", path});
        encoder.start("cjpeg", {"-quality", "95"});
        require(encoder.waitForFinished() && succeeded(encoder), "run cjpeg");
        decoder.waitForFinished();
        require(succeeded(decoder), "run djpeg");
    };
    const Comparison time = compare(
        21, [&] { return millisecondsOf(reduce); }, [&] { return millisecondsOf(pipe); });
    report("12 megapixels to a stamped photo / djpeg | cjpeg", time, 1.5);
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
