#pragma once

#include "platform/Camera.h"
#include "platform/CameraRoll.h"
#include "platform/Permissions.h"
#include "utils/SaveImageUtil.h"

#include <QVariantMap>

#include <memory>

class AppWindow;
class Sheet;

/// Gets a picture from the rep, over the current screen. One request runs at a time; a new one replaces it.
///
/// `done` gets the picture, upright and within `limit` pixels, or the text that says why it could not be loaded. It is
/// not called when the rep cancels, after `cancel`, or once `owner` has gone.
class PictureSource : public QObject {
public:
    using Handler = std::function<void(const LoadedPicture&)>;
    enum class Original { AddToCameraRoll, Discard };

    PictureSource(AppWindow& window, Camera& camera, const CameraRoll& cameraRoll, Permissions& permissions,
                  const Clock& clock);
    ~PictureSource() override;

    bool hasCamera() const;
    bool hasCameraRoll() const;

    void fromCamera(int limit, QObject* owner, Handler done, Original original = Original::AddToCameraRoll);
    /// Asks for access first, where the device wants that.
    void fromCameraRoll(int limit, QObject* owner, Handler done);
    void fromFilePicker(int limit, QObject* owner, Handler done);
    /// Loads a file that is already known.
    void fromFile(const QString& path, int limit, QObject* owner, Handler done);
    void cancel();

    /// Never replaces a picture that is there.
    [[nodiscard]] bool addToCameraRoll(const QByteArray& jpeg) const;

private:
    struct Request;

    void _begin(int limit, QObject* owner, Handler done);
    void _onPermissions_statusChangeHandler();
    void _openCameraRoll();
    void _showAccessAlert();
    void _open(Sheet* sheet, const QString& view, const QVariantMap& properties = {});
    void _load(const QString& path);

    AppWindow& _window;
    Camera& _camera;
    const CameraRoll& _cameraRoll;
    Permissions& _permissions;
    const Clock& _clock;
    std::unique_ptr<Request> _request;
};
