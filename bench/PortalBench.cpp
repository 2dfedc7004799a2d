/*
 * Prepares photos and sends the same work through the app and through curl, timing each. The app's
 * run comes first: the portal records its requests, and curl's arguments are built from that
 * record. The record is cleared before each run, so that the count of accepted requests afterwards
 * shows whether that run sent everything.
 */
#include "bench/PortalBench.h"

#include "events/ModelUpdateEvent.h"
#include "services/remote/ConnectionPool.h"
#include "utils/ServiceConfigUtil.h"

#include <QProcess>
#include <QRandomGenerator>

namespace {

QByteArray formBody(const portal::Pairs& pairs) {
    QByteArrayList encoded;
    // Encoding keeps an "&" or "=" within a value from being read as a separator.
    for (const auto& [key, value] : pairs)
        encoded << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return encoded.join('&');
}

} // namespace

QImage cameraPicture(QSize size) {
    // The fixed seed gives the same picture in every run, so file sizes stay comparable.
    QRandomGenerator random(1);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Whole-number division gives one value to each block of 37 x 61 pixels. At (40, 70)
            // it is 53 + 97 = 150, so red is 150, green 450 % 240 = 210 and blue 1050 % 240 = 90,
            // before the grain. The most a channel can reach is 239 + 11 = 250, within a byte.
            const int block = x / 37 * 53 + y / 61 * 97;
            const int grain = random.bounded(12);
            picture.setPixel(x, y, qRgb(block % 240 + grain, block * 3 % 240 + grain, block * 7 % 240 + grain));
        }
    }
    return picture;
}

void PortalBench::takePhotos(const QByteArray& jpeg) {
    // Walks a copy of the list, so that deleting a photo cannot disturb the walk.
    for (const QString& path : QStringList(planograms().images()))
        require(planograms().deleteImage(path), "delete a photo");
    for (int i = 0; i < PHOTOS; ++i)
        require(planograms().saveBitmapDataAsImage(jpeg, {}), "save a photo");
}

double PortalBench::uploadWithApp() {
    // As much time passes between two runs as curl takes, in which an idle connection is let go.
    device.clock.advance(ConnectionPool::IDLE_LIMIT);
    portal.clearRequests();
    QStringList left = planograms().images();
    QEventLoop loop;
    // Each completed upload calls this again, so one photo is under way at a time, and the loop
    // ends when none is left. A failure ends it early, and the count below then stops the
    // benchmark.
    const auto sendNext = [&] { left.isEmpty() ? loop.quit() : planograms().uploadImage(left.takeFirst()); };
    bus().listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, &loop, [&](const auto&) { sendNext(); });
    bus().listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED, &loop, [&](const auto&) { loop.quit(); });
    const double time = millisecondsOf([&] {
        sendNext();
        loop.exec();
    });
    require(portal.accepted(ServiceConfigUtil::ACTION_UPLOAD_IMAGE).size() == PHOTOS,
            "upload every photo: " + portal.last().summary());
    return time;
}

double PortalBench::uploadWithCurl() {
    // Needs an upload by the app before it, and is read before the record is cleared.
    const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_UPLOAD_IMAGE);
    QStringList arguments;
    for (const QString& path : planograms().images()) {
        for (const auto& [key, value] : sent.pairs)
            arguments << "--form-string" << key + '=' + value;
        arguments << "--form" << sent.fileField + "=@" + path << settings.portalUrl + sent.path << "--next";
    }
    portal.clearRequests();
    const double time = _runCurl(arguments);
    require(portal.accepted(ServiceConfigUtil::ACTION_UPLOAD_IMAGE).size() == PHOTOS,
            "upload every photo with curl: " + portal.last().summary());
    return time;
}

double PortalBench::replayWithCurl(const QList<portal::Request>& requests) {
    QStringList arguments;
    for (const portal::Request& request : requests) {
        require(request.kind == portal::Request::Kind::Form, "replay " + request.summary());
        arguments << "--data-raw" << formBody(request.pairs)
                  << settings.portalUrl + request.path + '?' + formBody(request.query) << "--next";
    }
    portal.clearRequests();
    const double time = _runCurl(arguments);
    require(portal.accepted().size() == requests.size(), "replay every request with curl: " + portal.last().summary());
    return time;
}

double PortalBench::_runCurl(QStringList arguments) {
    // Each of the transfers that "--next" separates takes its own options.
    const QStringList options =
        QStringList{"--silent", "--output", "/dev/null", "--noproxy", "*", "--header", "Expect:"} + curlOptions;
    // The last "--next" has no transfer after it. "a --next b --next" becomes "options a --next
    // options b", so there must be at least one transfer.
    arguments.removeLast();
    QStringList all = options;
    for (const QString& argument : std::as_const(arguments)) {
        all << argument;
        if (argument == "--next")
            all << options;
    }

    QProcess curl;
    QEventLoop loop;
    QObject::connect(&curl, &QProcess::finished, &loop, &QEventLoop::quit);
    const double time = millisecondsOf([&] {
        curl.start("curl", all);
        require(curl.waitForStarted(), "start curl");
        // The event loop, rather than a blocking wait, lets this thread go on handling its other
        // events while curl runs.
        loop.exec();
    });
    require(curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0,
            "run curl: " + QString::fromUtf8(curl.readAllStandardError()));
    return time;
}
