/*
 * Holds one picture for the subject being edited, whichever source it comes from. Each request
 * shares a handler that either reports an error or stores the picture and announces it.
 */
#include "views/device/PendingPicture.h"

void PendingPicture::open(const std::shared_ptr<const void>& subject, int limit, PictureSource::Original original) {
    // Reopening for the same living subject keeps the picture. A null subject is tested apart,
    // since it would equal an expired one.
    if (!subject || subject != _subject.lock())
        discard();
    _subject = subject;
    _limit = limit;
    _original = original;
}

void PendingPicture::discard() {
    cancel();
    _show({});
}

QImage PendingPicture::stamped(const QString& storeName) const {
    // Stamping works on a copy, so the held picture stays unstamped.
    QImage copy = _image;
    return SaveImageUtil::addTimestampToBitmapData(copy, _clock, storeName);
}

void PendingPicture::takePicture() {
    _pictures.fromCamera(_limit, this, _request(Source::Camera), _original);
}

void PendingPicture::pickFromCameraRoll() {
    _pictures.fromCameraRoll(_limit, this, _request(Source::CameraRoll));
}

void PendingPicture::pickFile() {
    _pictures.fromFilePicker(_limit, this, _request(Source::File));
}

void PendingPicture::load(const QString& path) {
    _pictures.fromFile(path, _limit, this, _request(Source::File));
}

PictureSource::Handler PendingPicture::_request(Source source) {
    emit requested();
    return [this, source](const LoadedPicture& result) {
        // A failed request leaves the earlier picture and its source in place.
        if (!result.error.isEmpty()) {
            emit failed(result.error);
            return;
        }
        // Set before _show emits changed, so listeners find the source that matches the picture.
        _source = source;
        _show(result.picture);
        emit loaded();
    };
}

void PendingPicture::_show(const QImage& image) {
    _image = image;
    emit changed();
}
