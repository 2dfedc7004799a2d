/*
 * Passes camera frames one at a time to ZXing in the background and reports the text that it
 * finds. A frame goes into `_waitingFrame`, is taken out when no read is running, and a finished
 * read starts the next. `_scan` ties the camera connection and the reads to one scan, so dropping
 * it cuts both off.
 */
#include "platform/BarcodeScanner.h"

#include "framework/Background.h"
#include "platform/Camera.h"

#include <ZXing/ReadBarcode.h>

namespace {

ZXing::BarcodeFormat formatOf(Symbology symbology) {
    using enum ZXing::BarcodeFormat;
    switch (symbology) {
    case Symbology::Code128:
        return Code128;
    case Symbology::DataBar:
        return DataBar;
    case Symbology::DataBarExpanded:
        return DataBarExpanded;
    case Symbology::Ean13:
        return EAN13;
    case Symbology::Ean8:
        return EAN8;
    case Symbology::Interleaved2Of5:
        return ITF;
    case Symbology::UpcA:
        return UPCA;
    case Symbology::UpcE:
        return UPCE;
    case Symbology::Ean2:
    case Symbology::Ean5:
        break; // The library cannot read these by themselves. Beside a main code, that one is reported.
    }
    return None;
}

QString readCode(const QImage& frame, const QList<Symbology>& symbologies) {
    ZXing::BarcodeFormats formats;
    // An empty set makes ZXing look for every format it supports.
    for (const Symbology symbology : symbologies)
        formats |= formatOf(symbology);
    // A code that is held sideways is only found with both.
    const auto hints = ZXing::DecodeHints().setFormats(formats).setTryHarder(true).setTryRotate(true);

    // Four bytes a pixel, as `ImageFormat::RGBX` expects. ZXing reads these bytes in place, so
    // `pixels` has to outlive the call.
    const QImage pixels = frame.convertToFormat(QImage::Format_RGBX8888);
    const ZXing::Result result = ZXing::ReadBarcode({pixels.constBits(), pixels.width(), pixels.height(),
                                                     ZXing::ImageFormat::RGBX, static_cast<int>(pixels.bytesPerLine())},
                                                    hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace

void BarcodeScanner::startScan(const QList<Symbology>& symbologies) {
    stopScan();
    _symbologies = symbologies;
    _scan = std::make_unique<QObject>();
    connect(&_camera, &Camera::frameArrived, _scan.get(),
            [this](const QImage& frame) { _onCamera_frameHandler(frame); });
}

void BarcodeScanner::stopScan() {
    _scan.reset();
    _waitingFrame = {};
    // A dropped read does not come back to clear this, and while it is set no new read would
    // start.
    _reading = false;
}

void BarcodeScanner::_onCamera_frameHandler(const QImage& frame) {
    // Only the newest frame waits, so a slow device never falls behind the camera.
    _waitingFrame = frame;
    // If frames 2 and 3 arrive while 1 is read, 3 replaces 2 and is read next.
    if (!_reading)
        _readWaitingFrame();
}

void BarcodeScanner::_readWaitingFrame() {
    _reading = !_waitingFrame.isNull();
    if (!_reading)
        return;
    const auto read = [frame = std::exchange(_waitingFrame, {}), symbologies = _symbologies] {
        return readCode(frame, symbologies);
    };
    runInBackground(_scan.get(), read, [this](const QString& code) {
        // Comes first, so that a `stopScan` called from `codeFound` also drops the next read.
        _readWaitingFrame();
        if (!code.isEmpty())
            emit codeFound(code);
    });
}
