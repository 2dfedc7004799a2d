#include "bench/ModelBench.h"
#include "events/ModelUpdateEvent.h"
#include "utils/FileUtil.h"
#include "utils/SaveImageUtil.h"
#include "utils/ServiceConfigUtil.h"

#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>

namespace {

constexpr int PHOTOS = 50;

/// Blocks of colour under a sensor's grain, which take about as many bytes as a photo of a shelf.
QByteArray cameraJpeg(QSize size) {
    QRandomGenerator random(1);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int block = x / 37 * 53 + y / 61 * 97;
            const int grain = random.bounded(12);
            picture.setPixel(x, y, qRgb(block % 240 + grain, block * 3 % 240 + grain, block * 7 % 240 + grain));
        }
    }
    return SaveImageUtil::encode(picture);
}

bool succeeded(const QProcess& process) {
    return process.error() == QProcess::UnknownError && process.exitCode() == 0;
}

class PhotoBench : public ModelBench {
protected:
    void takePhotos(const QByteArray& jpeg) {
        for (const QString& path : QStringList(planograms().images()))
            require(planograms().deleteImage(path), "delete a photo");
        for (int i = 0; i < PHOTOS; ++i)
            require(planograms().saveBitmapDataAsImage(jpeg, {}), "save a photo");
    }

    double uploadWithApp() {
        QStringList left = planograms().images();
        QEventLoop loop;
        const auto sendNext = [&] { left.isEmpty() ? loop.quit() : planograms().uploadImage(left.takeFirst()); };
        bus().listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, &loop,
                     [&](const auto&) { sendNext(); });
        bus().listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED, &loop, [&](const auto&) { loop.quit(); });
        return _timeUpload(sendNext, loop);
    }

    /// One curl, on one connection, posts every file with the fields that the app has just sent.
    double uploadWithCurl() {
        const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_UPLOAD_IMAGE);
        QStringList arguments;
        for (const QString& path : planograms().images()) {
            arguments << "--silent"
                      << "--noproxy"
                      << "*"
                      << "--header"
                      << "Expect:";
            for (const auto& [key, value] : sent.pairs)
                arguments << "--form-string" << key + '=' + value;
            arguments << "--form" << sent.fileField + "=@" + path << portal.baseUrl() + sent.path << "--next";
        }
        arguments.removeLast();

        QProcess curl;
        QEventLoop loop;
        QObject::connect(&curl, &QProcess::finished, &loop, &QEventLoop::quit);
        const auto start = [&] {
            curl.start("curl", arguments);
            require(curl.waitForStarted(), "start curl");
        };
        return _timeUpload(start, loop);
    }

private:
    /// The portal answers on the same loop, whoever posts.
    double _timeUpload(const std::function<void()>& start, QEventLoop& untilDone) {
        portal.clearRequests();
        const double time = millisecondsOf([&] {
            start();
            untilDone.exec();
        });
        require(portal.accepted(ServiceConfigUtil::ACTION_UPLOAD_IMAGE).size() == PHOTOS,
                "upload every photo: " + portal.last().summary());
        return time;
    }
};

} // namespace

TEST_F(PhotoBench, Reduce) {
    const QString path = documentsPath("camera.jpg");
    require(FileUtil::writeFile(path, cameraJpeg({4000, 3000})), "write the picture");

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
    const QByteArray jpeg = cameraJpeg({1024, 768});
    const auto takeAndUpload = [&] {
        takePhotos(jpeg);
        return uploadWithApp();
    };
    report("Upload 50 photos / curl", compare(15, takeAndUpload, [this] { return uploadWithCurl(); }), 2);
}
