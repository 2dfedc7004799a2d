/*
 * Runs one barcode scan at a time, from the request for camera access to the handler that gets the
 * codes. `_scan` is set from the start of a scan to its end, while `_sheet` is set only once the
 * aiming view is opened, so a scan without a sheet is one that waits for access. Every way of
 * ending a scan goes through `stopScanner`, which clears both.
 */
#include "views/device/ScannerUtil.h"

#include "platform/Dialogs.h"
#include "platform/Permissions.h"
#include "views/device/AppWindow.h"
#include "views/device/CameraSheet.h"

#include <QPainter>

namespace {

const QStringList CAMERA_ACCESS{"android.permission.CAMERA"};
// Has no alpha part. `QColor` ignores alpha when made from a `QRgb`, so the colour comes out
// opaque.
constexpr QRgb ACCENT = 0xC22026;

} // namespace

ScannerUtil::ScannerUtil(AppWindow& window, Camera& camera, Permissions& permissions, Dialogs& dialogs)
    : _window(window), _camera(camera), _permissions(permissions), _dialogs(dialogs), _scanner(camera) {
    // Both connections last as long as this object, so a change of access can arrive when no scan
    // is waiting for it.
    connect(&_permissions, &Permissions::statusChanged, this, &ScannerUtil::_onPermissions_statusChangeHandler);
    connect(&_scanner, &BarcodeScanner::codeFound, this, &ScannerUtil::_onScanner_scanEvent);
}

ScanOptions ScannerUtil::createOptions(bool singleResult) {
    using enum Symbology;
    return {.colour = QColor(ACCENT),
            .heading = "Scan Barcode",
            .cancelLabel = "Done",
            .singleResult = singleResult,
            .overlay = createOverlay(),
            .symbologies = {Code128, DataBar, DataBarExpanded, Ean13, Ean2, Ean5, Ean8, Interleaved2Of5, UpcA, UpcE}};
}

// A black veil of 20 percent with a line across the middle: y is 240 of 480, and the pen is 4
// wide.
QImage ScannerUtil::createOverlay() {
    QImage overlay(640, 480, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(QColor::fromRgbF(0, 0, 0, 0.2F));
    QPainter painter(&overlay);
    painter.setPen(QPen(QColor(ACCENT), 4));
    painter.drawLine(0, 240, 640, 240);
    return overlay;
}

bool ScannerUtil::isSupported() const {
    return _camera.isSupported();
}

void ScannerUtil::startScanner(const ScanOptions& options, QObject* owner, CodeHandler onCode) {
    if (!isSupported())
        return;
    stopScanner();
    // Set before access is looked at, since `_open` reads the options from it and the status
    // handler ignores changes while there is no scan.
    _scan = Scan{options, std::move(onCode), connect(owner, &QObject::destroyed, this, &ScannerUtil::stopScanner)};

    using enum Permissions::Status;
    const Permissions::Status status = _permissions.status(CAMERA_ACCESS);
    if (status == Authorised)
        _open();
    else if (status == NotDetermined || status == ShouldExplain)
        _permissions.requestAccess(CAMERA_ACCESS);
    else
        _refuse();
}

void ScannerUtil::stopScanner() {
    if (!_scan)
        return;
    // Otherwise the end of this owner would later stop a scan that belongs to another.
    disconnect(_scan->ownerGone);
    // The scan and then the sheet are cleared before the calls that end them, so a nested call to
    // `stopScanner` returns at the check above.
    _scan.reset();
    _scanner.stopScan();
    if (const QPointer<Sheet> sheet = std::exchange(_sheet, nullptr))
        sheet->close();
}

void ScannerUtil::_onPermissions_statusChangeHandler() {
    // With a sheet there, the scan is already running, and opening again would put a second sheet
    // over it.
    if (!_scan || _sheet)
        return;
    using enum Permissions::Status;
    const Permissions::Status status = _permissions.status(CAMERA_ACCESS);
    if (status == Authorised)
        _open();
    else if (status == Denied || status == Restricted)
        _refuse();
}

void ScannerUtil::_onScanner_scanEvent(const QString& code) {
    const CodeHandler onCode = _scan->onCode; // A copy, since the scan may end before or during the call.
    // Stopped before the handler is called, so a handler that starts the next scan does not have
    // it ended here.
    if (_scan->options.singleResult)
        stopScanner();
    onCode(code);
}

void ScannerUtil::_open() {
    const ScanOptions& options = _scan->options;
    _scanner.startScan(options.symbologies);
    _sheet = new CameraSheet(_camera, Camera::Use::Barcodes);
    connect(_sheet, &Sheet::dismissed, this, &ScannerUtil::stopScanner);
    _window.open(_sheet, "ScannerOverlay",
                 {{"accent", options.colour},
                  {"heading", options.heading},
                  {"cancelLabel", options.cancelLabel},
                  {"aimingPicture", options.overlay}});
}

void ScannerUtil::_refuse() {
    // Drops the waiting scan, so that access granted later does not open the scanner unasked.
    stopScanner();
    _dialogs.toast("You need to allow access to the application.");
}
