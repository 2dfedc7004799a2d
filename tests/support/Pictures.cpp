/*
 * Draws test pictures in memory and compares their pixels with some tolerance.
 */
#include "support/Pictures.h"

#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

QImage markedPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The painter is a temporary, so painting has ended before the picture is returned. For 64 x
    // 48 the red part is 32 x 24.
    QPainter(&picture).fillRect(QRect(QPoint(), size / 2), Qt::red);
    return picture;
}

bool hasColor(const QImage& picture, QPoint point, const QColor& color) {
    if (!picture.valid(point))
        return false;
    const QColor found = picture.pixelColor(point);
    // Adds up the differences of the three channels: (250, 5, 5) against pure red gives 5 + 5 + 5
    // = 15 and matches, while a sum of 24 does not.
    return qAbs(found.red() - color.red()) + qAbs(found.green() - color.green()) + qAbs(found.blue() - color.blue()) <
           24;
}

QImage barcodePicture(const QString& code, const char* format) {
    // The margin is the blank zone that readers need around a code.
    const ZXing::BitMatrix bars = ZXing::MultiFormatWriter(ZXing::BarcodeFormatFromString(format))
                                      .setMargin(30)
                                      .encode(code.toStdWString(), 480, 200);
    // Uses the resulting width, since a long code can come out wider than the 480 asked for. At
    // 480 the frame is 800 wide, with 160 on each side.
    QImage frame(bars.width() + 320, 600, QImage::Format_RGB32);
    frame.fill(QColor(150, 135, 110));
    for (int y = 0; y < bars.height(); ++y) {
        // Dark grey on off-white over a brownish ground, so the decoder has to cope with less than
        // pure black and white.
        for (int x = 0; x < bars.width(); ++x)
            frame.setPixel(160 + x, 200 + y, bars.get(x, y) ? qRgb(30, 30, 30) : qRgb(235, 235, 230));
    }
    return frame;
}
