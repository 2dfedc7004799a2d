#pragma once

#include "platform/BarcodeScanner.h"

#include <QPointer>

#include <functional>
#include <optional>

class AppWindow;
class Dialogs;
class Permissions;
class Sheet;

/// The one entry to the camera's barcode scanner: asks for access, shows the aiming view, and reports the codes.
class ScannerUtil : public QObject {
public:
    using CodeHandler = std::function<void(const QString& code)>;

    ScannerUtil(AppWindow& window, Camera& camera, Permissions& permissions, Dialogs& dialogs);

    static ScanOptions createOptions(bool singleResult = false);
    static QImage createOverlay();

    bool isSupported() const;
    const BarcodeScanner& scanner() const { return _scanner; }

    /// Calls `onCode` for each read, repeated ones too. The scan ends at `stopScanner`, when the rep closes it, when
    /// `owner` goes, and, with `singleResult`, just before the first call.
    void startScanner(const ScanOptions& options, QObject* owner, CodeHandler onCode);
    void stopScanner();

private:
    struct Scan {
        ScanOptions options;
        CodeHandler onCode;
        QMetaObject::Connection ownerGone;
    };

    void _onPermissions_statusChangeHandler();
    void _onScanner_scanEvent(const QString& code);
    void _open();
    void _refuse();

    AppWindow& _window;
    Camera& _camera;
    Permissions& _permissions;
    Dialogs& _dialogs;
    BarcodeScanner _scanner;
    std::optional<Scan> _scan;
    QPointer<Sheet> _sheet; ///< None while a scan waits for access.
};
