/*
 * Stands in for the phone's hardware behind the app's platform interfaces. Tests set public fields
 * to choose how a part behaves, and read others to see what the app asked of it. Where a fake
 * reports something back, it does so during the call itself, without a thread or a timer.
 * FakeDevice holds one of each and maps them into an app's injector under their interfaces.
 */
#pragma once

#include "framework/Injector.h"
#include "platform/Camera.h"
#include "platform/CameraRoll.h"
#include "platform/DeviceInfo.h"
#include "platform/LifeCycle.h"
#include "platform/LinkOpener.h"
#include "platform/LocationSensor.h"
#include "platform/LocationSettings.h"
#include "platform/Permissions.h"
#include "platform/ProtectedStore.h"
#include "platform/SoftKeyboard.h"
#include "platform/Vibrator.h"
#include "support/FakeClock.h"

#include <QMap>
#include <QTemporaryDir>

// Builds on the system's real device info and replaces just the answers that tests need to
// control. The documents directory is a temporary one, deleted along with this object.
struct FakeDeviceInfo : SystemDeviceInfo {
    QTemporaryDir documents;
    QString osName = "Android 14";
    bool ios = false;
    QSize resolution{390, 844};
    std::optional<double> dpi;
    qint64 freeBytes = 8'000'000'000;

    QString os() const override { return osName; }
    bool isIos() const override { return ios; }
    QSize screenResolution() const override { return resolution; }
    // Falls back to the real screen's value until a test sets one.
    double screenDpi() const override { return dpi.value_or(SystemDeviceInfo::screenDpi()); }
    QString documentsDirectory() const override { return documents.path(); }
    qint64 freeSpace() const override { return freeBytes; }
};

// Notes what the app asked for and emits nothing by itself. Starting is recorded even when
// `supported` is false.
struct FakeLocationSensor : LocationSensor {
    bool supported = true;
    bool muted = false;
    bool running = false;
    std::chrono::milliseconds interval{0};

    bool isSupported() const override { return supported; }
    bool isMuted() const override { return muted; }
    void start() override { running = true; }
    void stop() override { running = false; }
    void setUpdateInterval(std::chrono::milliseconds value) override { interval = value; }
};

struct FakeLocationSettings : LocationSettings {
    bool supported = true;
    int timesOpened = 0;

    bool isSupported() const override { return supported; }
    void open() override { ++timesOpened; }
};

struct FakeLifeCycle : LifeCycle {
    bool exited = false;

    // Sets a flag only, so the test process goes on and can check it.
    void exit() override { exited = true; }

    // Both signals go out back to back, and the fake clock does not move between them.
    void leaveAndReturn() {
        emit deactivated();
        emit activated();
    }
};

struct FakeLinkOpener : LinkOpener {
    bool works = true;
    QList<QUrl> opened;

    bool open(const QUrl& url) override {
        // Noted before the result is given, so a failed attempt is in the list too.
        opened << url;
        return works;
    }
};

// Holds one status for all permissions, whichever are asked about. A request is only noted: the
// status stays as it is until the test calls answer(), as when a user takes time over the dialog.
struct FakePermissions : Permissions {
    Status current = Status::Authorised;
    QList<QStringList> requests;

    bool isSupported() const override { return true; }
    Status status(const QStringList&) const override { return current; }
    void requestAccess(const QStringList& permissions) override { requests << permissions; }

    void answer(Status status) {
        // Set before the signal, so that a slot asking for the status gets the new one.
        current = status;
        emit statusChanged();
    }
};

struct FakeSoftKeyboard : SoftKeyboard {
    bool visible = false;

    bool isVisible() const override { return visible; }
    void hide() override { setVisible(false); }

    // Emits even when the value stays the same, so hiding a hidden keyboard signals as well.
    void setVisible(bool value) {
        visible = value;
        emit visibleChanged();
    }
};

// Links the scene, frames and still pictures. Frames need a running camera, whereas a capture
// takes the scene whether it runs or not.
struct FakeCamera : Camera {
    bool supported = true;
    bool works = true; ///< Whether a still picture can be taken.
    std::optional<Use> running;
    QImage scene;

    bool isSupported() const override { return supported; }
    void start(Use use) override { running = use; }
    void stop() override { running.reset(); }
    void capture(const QString& path) override {
        // The format is given, so the path's suffix does not matter. Without a scene the image is
        // null, saving it fails, and failed() is emitted just as when `works` is false.
        if (works && scene.save(path, "JPEG", 95))
            emit captured(path);
        else
            emit failed();
    }

    /// Holds a picture in front of the camera: it arrives as one frame, and is what a capture takes.
    void show(const QImage& picture) {
        scene = picture;
        // A picture shown before start() is kept for a capture but does not arrive as a frame
        // later; show it again once the camera runs.
        if (running)
            emit frameArrived(picture);
    }
};

// Its folder is a real temporary directory, so the app finds whatever files a test saves there.
struct FakeCameraRoll : CameraRoll {
    bool supported = true;
    QTemporaryDir pictures;

    bool isSupported() const override { return supported; }
    QString folder() const override { return pictures.path(); }
};

struct FakeVibrator : Vibrator {
    bool supported = true;
    QList<std::chrono::milliseconds> vibrations;

    bool isSupported() const override { return supported; }
    void vibrate(std::chrono::milliseconds duration) override { vibrations << duration; }
};

// Calls each handler before read() or write() returns. With `works` off, entries stay untouched,
// so a test can break the store and later mend it with the old values still there.
struct FakeProtectedStore : ProtectedStore {
    bool works = true;
    QMap<QString, QByteArray> entries;

    void read(const QString& key, QObject*, ReadHandler done) override {
        // A missing key and a broken store look the same to the reader: both give an empty array.
        done(works ? entries.value(key) : QByteArray());
    }
    void write(const QString& key, const QByteArray& value, QObject*, WriteHandler done) override {
        if (works)
            entries.insert(key, value);
        done(works);
    }
    void remove(const QString& key) override {
        if (works)
            entries.remove(key);
    }
};

/// A phone's hardware and clock. Its files are real, and it outlives the apps that run on it.
struct FakeDevice {
    FakeCamera camera;
    FakeCameraRoll cameraRoll;
    FakeClock clock;
    FakeDeviceInfo info;
    FakeSoftKeyboard keyboard;
    FakeLifeCycle lifeCycle;
    FakeLinkOpener links;
    FakeLocationSensor location;
    FakeLocationSettings locationSettings;
    FakePermissions permissions;
    FakeVibrator vibrator;
    FakeProtectedStore keychain;

    // The interface is named in each call because deduction would pick the fake's own type, and
    // code asking for the interface would not find it.
    void mapInto(Injector& injector) {
        injector.mapValue<Camera>(camera);
        injector.mapValue<CameraRoll>(cameraRoll);
        injector.mapValue<Clock>(clock);
        injector.mapValue<DeviceInfo>(info);
        injector.mapValue<SoftKeyboard>(keyboard);
        injector.mapValue<LifeCycle>(lifeCycle);
        injector.mapValue<LinkOpener>(links);
        injector.mapValue<LocationSensor>(location);
        injector.mapValue<LocationSettings>(locationSettings);
        injector.mapValue<Permissions>(permissions);
        injector.mapValue<Vibrator>(vibrator);
        injector.mapValue<ProtectedStore>(keychain);
    }
};
