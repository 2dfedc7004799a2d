/*
 * Runs the device's camera through Qt Multimedia, with everything that belongs to one run held in
 * a `Session`. `start` builds and wires a new session for photos or barcodes, video frames are
 * turned into images in the background and sent out as `frameArrived`, and `capture` writes a
 * still to a file. `stop` destroys the session, and with it the connections that use it as
 * context.
 */
#include "platform/Camera.h"

#include "framework/Background.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

constexpr int BARCODE_FRAME_PIXELS = 1280 * 720;
constexpr float LEAST_FRAME_RATE = 15;

QCameraDevice rearCamera() {
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    const auto rear = std::ranges::find(devices, QCameraDevice::BackFace, &QCameraDevice::position);
    return rear == devices.end() ? QMediaDevices::defaultVideoInput() : *rear;
}

/// Of the formats that are quick enough to aim with, the one whose size suits the use.
QCameraFormat bestFormat(const QCameraDevice& device, Camera::Use use) {
    const QList<QCameraFormat> formats = device.videoFormats();
    // Pairs compare the frame rate test first, then size. For barcodes, 640x480 is 614400 pixels
    // away from the target and 1920x1080 is 1152000 away, so the smaller wins; for photos the
    // larger does.
    const auto best = std::ranges::max_element(formats, {}, [use](const QCameraFormat& format) {
        const int pixels = format.resolution().width() * format.resolution().height();
        return std::pair(format.maxFrameRate() >= LEAST_FRAME_RATE,
                         use == Camera::Use::Photos ? pixels : -std::abs(pixels - BARCODE_FRAME_PIXELS));
    });
    return best == formats.end() ? QCameraFormat() : *best;
}

} // namespace

// Members are destroyed in reverse order, so `media` goes before the camera, stills and sink that
// it refers to.
struct SystemCamera::Session : QObject {
    QCamera camera{rearCamera()};
    QImageCapture stills;
    QVideoSink sink;
    QMediaCaptureSession media;
    bool converting = false;
};

SystemCamera::SystemCamera() = default;

// `Session` is complete only from here on, and the `unique_ptr` needs that to delete it.
SystemCamera::~SystemCamera() = default;

bool SystemCamera::isSupported() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void SystemCamera::start(Use use) {
    stop();
    // Qt reports no error for a camera that is not there.
    if (!isSupported()) {
        emit failed();
        return;
    }
    _session = std::make_unique<Session>();
    Session* session = _session.get();

    connect(&session->camera, &QCamera::errorOccurred, session, [this] { emit failed(); });
    connect(&session->stills, &QImageCapture::errorOccurred, session, [this] { emit failed(); });
    // Queued, since whoever gets the picture stops the camera, which destroys the sender.
    connect(
        &session->stills, &QImageCapture::imageSaved, session,
        [this](int, const QString& path) { emit captured(path); }, Qt::QueuedConnection);
    connect(&session->sink, &QVideoSink::videoFrameChanged, session, [this, session](const QVideoFrame& frame) {
        // An invalid frame is turned away before the flag is set, since no conversion would follow
        // to clear it. Frames that arrive during a conversion are dropped.
        if (!frame.isValid() || std::exchange(session->converting, true))
            return;
        const auto convert = [frame] { return frame.toImage(); };
        runInBackground(session, convert, [this, session](const QImage& picture) {
            // Cleared even for a null picture, or no further frame would be converted.
            session->converting = false;
            if (!picture.isNull())
                emit frameArrived(picture);
        });
    });

    session->media.setCamera(&session->camera);
    session->media.setVideoSink(&session->sink);
    session->camera.setCameraFormat(bestFormat(session->camera.cameraDevice(), use));
    if (use == Use::Photos) {
        // Without this, as in a barcode session, the stills are not ready and `capture` reports
        // `failed`.
        session->media.setImageCapture(&session->stills);
        session->stills.setFileFormat(QImageCapture::JPEG);
        session->stills.setQuality(QImageCapture::VeryHighQuality);
        session->camera.setFlashMode(QCamera::FlashAuto);
    } else {
        session->camera.setFocusMode(QCamera::FocusModeAutoNear);
        session->camera.setTorchMode(QCamera::TorchAuto);
    }
    session->camera.start();
}

void SystemCamera::stop() {
    _session.reset();
}

void SystemCamera::capture(const QString& path) {
    if (_session && _session->stills.isReadyForCapture())
        _session->stills.captureToFile(path);
    else
        emit failed();
}
