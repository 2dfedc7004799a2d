#pragma once

#include <QColor>
#include <QImage>

/// A blue picture with a red top left quarter, so that a turn shows.
QImage markedPicture(QSize size);

/// Whether a pixel has this colour, as nearly as a JPEG keeps it.
bool hasColor(const QImage& picture, QPoint point, const QColor& color);

/// A camera frame with a barcode in it. `format` is "Code128", "EAN-13", "EAN-8", "ITF", "UPC-A", "UPC-E", "QRCode"…
QImage barcodePicture(const QString& code, const char* format = "Code128");
