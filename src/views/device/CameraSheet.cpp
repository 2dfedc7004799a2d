/*
 * Ties a camera's run to the life of a sheet: the constructor connects and starts it, and closing
 * or destroying the sheet stops it. Frames and failures update the state that decides whether a
 * capture may begin.
 */
#include "views/device/CameraSheet.h"

CameraSheet::CameraSheet(Camera& camera, Camera::Use use, QString capturePath)
    : _camera(camera), _capturePath(std::move(capturePath)) {
    connect(&_camera, &Camera::frameArrived, this, &CameraSheet::_onCamera_frameHandler);
    connect(&_camera, &Camera::failed, this, &CameraSheet::_onCamera_failedHandler);
    connect(&_camera, &Camera::captured, this, &Sheet::choose);
    _camera.start(use);
}

CameraSheet::~CameraSheet() {
    _releaseCamera();
}

void CameraSheet::close() {
    // Must come before the base class closes, because a closed sheet no longer releases the
    // camera.
    _releaseCamera();
    Sheet::close();
}

void CameraSheet::capture() {
    if (!canCapture())
        return;
    _capturing = true;
    _errorText.clear();
    emit changed();
    _camera.capture(_capturePath);
}

void CameraSheet::_onCamera_frameHandler(const QImage& frame) {
    // The exchange yields the previous frame, which is null only before the first one.
    const bool isFirst = std::exchange(_frame, frame).isNull();
    emit frameChanged();
    if (isFirst) {
        _errorText.clear();
        emit changed();
    }
}

void CameraSheet::_onCamera_failedHandler() {
    // Resetting the flag also lets the rep try the capture again.
    _errorText = std::exchange(_capturing, false) ? "The picture could not be taken. Please try again."
                                                  : "The camera is not available. Another app may be using it.";
    emit changed();
}

void CameraSheet::_releaseCamera() {
    if (isClosed())
        return; // By now the camera may be another sheet's.
    // Disconnected first, so that nothing the camera emits while stopping reaches this sheet.
    _camera.disconnect(this);
    _camera.stop();
}
