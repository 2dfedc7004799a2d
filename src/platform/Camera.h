#pragma once

#include <QImage>
#include <QObject>

#include <memory>

/// The rear camera, or whichever one the device has.
class Camera : public QObject {
    Q_OBJECT
public:
    enum class Use {
        Photos,   ///< The largest picture, with the flash when it is dark.
        Barcodes, ///< Quick frames, focused near, with the torch when it is dark.
    };

    virtual bool isSupported() const = 0;
    virtual void start(Use use) = 0;
    virtual void stop() = 0;
    /// Takes a still picture into a JPEG file. `captured` or `failed` follows.
    virtual void capture(const QString& path) = 0;

signals:
    void frameArrived(const QImage& frame);
    void captured(const QString& path);
    void failed();
};

/// Loads nothing of the media back end before it is first asked something.
class SystemCamera : public Camera {
public:
    SystemCamera();
    ~SystemCamera() override;

    bool isSupported() const override;
    void start(Use use) override;
    void stop() override;
    void capture(const QString& path) override;

private:
    struct Session;

    std::unique_ptr<Session> _session;
};
