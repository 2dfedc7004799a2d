#pragma once

#include "views/device/PictureSource.h"

#include <QtQml/qqmlregistration.h>

/// The picture that the rep has taken or picked, and may turn, before it is stored.
///
/// The app has one, so that it outlasts a screen that is covered. A screen calls `open` when it is set up, `cancel`
/// when it is removed, and `discard` once the picture is stored or the rep has left it behind.
class PendingPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    Q_PROPERTY(bool pending READ isPending NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    Q_PROPERTY(bool hasCameraRoll READ hasCameraRoll NOTIFY changed)
public:
    enum class Source { Camera, CameraRoll, File };

    PendingPicture(PictureSource& pictures, const Clock& clock) : _pictures(pictures), _clock(clock) {}

    /// Says what the pictures are for, and how large they are stored. A picture for anything else is discarded.
    void open(const std::shared_ptr<const void>& subject, int limit,
              PictureSource::Original original = PictureSource::Original::AddToCameraRoll);
    /// Stops waiting for a picture, and keeps the one that is there.
    void cancel() { _pictures.cancel(); }
    void discard();

    bool hasCamera() const { return _pictures.hasCamera(); }
    bool hasCameraRoll() const { return _pictures.hasCameraRoll(); }
    bool isPending() const { return !_image.isNull(); }
    QImage image() const { return _image; }
    Source source() const { return _source; }
    /// A copy as it is to be stored: with the time, below the store's name if one is given.
    QImage stamped(const QString& storeName = {}) const;

    Q_INVOKABLE void takePicture();
    Q_INVOKABLE void pickFromCameraRoll();
    Q_INVOKABLE void pickFile();
    void load(const QString& path);
    Q_INVOKABLE void rotateLeft() { _show(SaveImageUtil::turned(_image, SaveImageUtil::Turn::Left)); }
    Q_INVOKABLE void rotateRight() { _show(SaveImageUtil::turned(_image, SaveImageUtil::Turn::Right)); }

signals:
    void changed();
    /// A picture has been asked for. Nothing follows when the rep cancels.
    void requested();
    void loaded();
    /// The earlier picture, if any, is still pending.
    void failed(const QString& error);

private:
    PictureSource::Handler _request(Source source);
    void _show(const QImage& image);

    PictureSource& _pictures;
    const Clock& _clock;
    std::weak_ptr<const void> _subject;
    int _limit = SaveImageUtil::OPIMIZED_SIZE;
    PictureSource::Original _original = PictureSource::Original::AddToCameraRoll;
    QImage _image;
    Source _source = Source::Camera;
};
