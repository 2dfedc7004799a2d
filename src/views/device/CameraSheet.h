#pragma once

#include "platform/Camera.h"
#include "views/device/Sheet.h"

/// A sheet that shows what the camera sees. The camera runs for as long as it is open.
class CameraSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QImage frame MEMBER _frame NOTIFY frameChanged)
    Q_PROPERTY(bool canCapture READ canCapture NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    /// A picture that is taken goes to `capturePath`, which is then `chosen`.
    CameraSheet(Camera& camera, Camera::Use use, QString capturePath = {});
    ~CameraSheet() override;

    void close() override;

    bool canCapture() const { return !_frame.isNull() && !_capturing; }
    Q_INVOKABLE void capture();

signals:
    void frameChanged();
    void changed();

private:
    void _onCamera_frameHandler(const QImage& frame);
    void _onCamera_failedHandler();
    void _releaseCamera();

    Camera& _camera;
    QString _capturePath;
    QImage _frame;
    QString _errorText;
    bool _capturing = false;
};
