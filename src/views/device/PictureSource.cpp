/*
 * Gets one picture from the camera, the camera roll, a folder or a known path, and hands it to the
 * caller's handler. Each entry point first calls `_begin`, which puts a new `Request` in place of
 * the earlier one. It then opens a sheet, whose chosen path goes to `_load`, or calls `_load`
 * directly. Connections and background work hang on the request, so resetting it is how a picture
 * is cancelled.
 */
#include "views/device/PictureSource.h"

#include "framework/Background.h"
#include "platform/Clock.h"
#include "utils/FileUtil.h"
#include "views/device/AppWindow.h"
#include "views/device/CameraSheet.h"
#include "views/device/FolderSheet.h"

#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>

#include <map>

namespace {

const QStringList CAMERA_ROLL_ACCESS{"android.permission.READ_EXTERNAL_STORAGE"};
const QStringList PICTURE_NAMES{"*.jpg", "*.jpeg", "*.png"};

/// The pictures in and below a folder, newest first.
QStringList picturesIn(const QString& folder) {
    // A multimap, since two files may have been changed in the same millisecond and both must be
    // listed.
    std::multimap<qint64, QString, std::greater<>> byAge;
    // The patterns match in any case without `QDir::CaseSensitive`, so PHOTO.JPG is found as well.
    // A folder that does not exist gives an empty list.
    QDirIterator files(folder, PICTURE_NAMES, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        byAge.emplace(file.lastModified().toMSecsSinceEpoch(), file.filePath());
    }
    QStringList paths;
    for (const auto& picture : byAge)
        paths << picture.second;
    return paths;
}

} // namespace

/// The context of all that is under way, so that dropping it ends all of that.
struct PictureSource::Request : QObject {
    // `Sheet::close` emits neither `chosen` nor `dismissed`, so a request that is being destroyed
    // is not cancelled a second time. The pointer is null if no sheet was opened or the sheet has
    // already deleted itself.
    ~Request() override {
        if (sheet)
            sheet->close();
    }

    int limit = 0;
    Handler done;
    QPointer<Sheet> sheet;
    // Holds the photo until the request ends. The folder is deleted with the request, so it must
    // last until the background load has read the file.
    std::optional<QTemporaryDir> captureFolder;
};

PictureSource::PictureSource(AppWindow& window, Camera& camera, const CameraRoll& cameraRoll, Permissions& permissions,
                             const Clock& clock)
    : _window(window), _camera(camera), _cameraRoll(cameraRoll), _permissions(permissions), _clock(clock) {}

// Defined here because `unique_ptr` can only delete a `Request` where the type is complete.
PictureSource::~PictureSource() = default;

bool PictureSource::hasCamera() const {
    return _camera.isSupported();
}

bool PictureSource::hasCameraRoll() const {
    return _cameraRoll.isSupported();
}

void PictureSource::fromCamera(int limit, QObject* owner, Handler done, Original original) {
    _begin(limit, owner, std::move(done));
    // Not straight into the camera roll, so that a roll that is missing or read-only cannot cost the picture.
    auto* sheet =
        new CameraSheet(_camera, Camera::Use::Photos, _request->captureFolder.emplace().filePath("photo.jpg"));
    // Connected before `_open` connects `_load`, and slots run in the order of connection, so the
    // copy is made before loading starts. A copy that fails is ignored, and the picture is still
    // loaded.
    if (original == Original::AddToCameraRoll) {
        connect(sheet, &Sheet::chosen, _request.get(), [this](const QString& path) {
            QFile file(path);
            std::ignore = file.open(QIODevice::ReadOnly) && addToCameraRoll(file.readAll());
        });
    }
    _open(sheet, "CameraOverlay");
}

void PictureSource::fromCameraRoll(int limit, QObject* owner, Handler done) {
    _begin(limit, owner, std::move(done));
    using enum Permissions::Status;
    const Permissions::Status status = _permissions.status(CAMERA_ROLL_ACCESS);
    if (status == Authorised) {
        _openCameraRoll();
    } else if (status == NotDetermined || status == ShouldExplain) {
        // Connected before access is requested, so that an answer given during the call is heard
        // too. With the request as context, the wait ends when the request does.
        connect(&_permissions, &Permissions::statusChanged, _request.get(),
                [this] { _onPermissions_statusChangeHandler(); });
        _permissions.requestAccess(CAMERA_ROLL_ACCESS);
    } else {
        _showAccessAlert();
    }
}

void PictureSource::fromFilePicker(int limit, QObject* owner, Handler done) {
    _begin(limit, owner, std::move(done));
    const QString folder = hasCameraRoll() ? _cameraRoll.folder() : QDir::homePath();
    _open(new FolderSheet(folder, PICTURE_NAMES), "FileDialogOverlay",
          {{"heading", "Images"}, {"emptyText", "No pictures in this folder"}});
}

void PictureSource::fromFile(const QString& path, int limit, QObject* owner, Handler done) {
    _begin(limit, owner, std::move(done));
    _load(path);
}

// Destroys the request, and with it the handler, which is not called. Does nothing when no request
// is running.
void PictureSource::cancel() {
    _request.reset();
}

bool PictureSource::addToCameraRoll(const QByteArray& jpeg) const {
    // The name is only exact to the second, so two pictures taken within one second start from the
    // same name. `freePath` is there to keep them apart.
    const QString name = "Dravlin_" + _clock.now().toString("yyyyMMdd_HHmmss") + ".jpg";
    return hasCameraRoll() && FileUtil::writeFile(FileUtil::freePath(_cameraRoll.folder(), name), jpeg);
}

// Must run before anything else in an entry point, since the other steps use `_request`. The
// assignment destroys the earlier request, which closes its sheet and drops its handler uncalled.
void PictureSource::_begin(int limit, QObject* owner, Handler done) {
    _request = std::make_unique<Request>();
    _request->limit = limit;
    _request->done = std::move(done);
    // The request is the context here, so the owner of an earlier request cannot cancel a later
    // one when it goes.
    connect(owner, &QObject::destroyed, _request.get(), [this] { cancel(); });
}

void PictureSource::_onPermissions_statusChangeHandler() {
    using enum Permissions::Status;
    const Permissions::Status status = _permissions.status(CAMERA_ROLL_ACCESS);
    // The rep has not decided yet, so the connection stays and the next change is looked at.
    if (status == NotDetermined || status == Unknown)
        return;
    // Once there is an answer, a further change of status must not open a second sheet for the
    // same request.
    _permissions.disconnect(_request.get());
    if (status == Authorised)
        _openCameraRoll();
    else
        _showAccessAlert();
}

void PictureSource::_openCameraRoll() {
    // The folder is copied into the function, which runs in the background and so touches nothing
    // of this object. The sheet opens only when the list is ready.
    const auto list = [folder = _cameraRoll.folder()] { return picturesIn(folder); };
    runInBackground(_request.get(), list, [this](const QStringList& paths) {
        _open(new Sheet, "CameraRollOverlay", {{"paths", paths}, {"folder", _cameraRoll.folder()}});
    });
}

void PictureSource::_showAccessAlert() {
    _open(new Sheet, "AlertOverlay",
          {{"heading", "Alert"}, {"message", "You need to allow access to retrieve camera roll images."}});
}

// Needs a request. Both signals are connected before the window gets the sheet, because
// `Sheet::show` dismisses at once when it is given no view. Dismissing any sheet, the access alert
// included, cancels the request.
void PictureSource::_open(Sheet* sheet, const QString& view, const QVariantMap& properties) {
    _request->sheet = sheet;
    connect(sheet, &Sheet::chosen, _request.get(), [this](const QString& path) { _load(path); });
    connect(sheet, &Sheet::dismissed, _request.get(), [this] { cancel(); });
    _window.open(sheet, view, properties);
}

void PictureSource::_load(const QString& path) {
    const auto load = [path, limit = _request->limit] { return SaveImageUtil::load(path, limit); };
    runInBackground(_request.get(), load, [this](const LoadedPicture& loaded) {
        // The handler is moved out first because `cancel` destroys the request that holds it. It
        // is called last, so that it can start a new request without that one being cancelled
        // here.
        const Handler done = std::move(_request->done);
        cancel();
        done(loaded);
    });
}
