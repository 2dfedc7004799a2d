#include "support/Pictures.h"

#include <QPainter>

QImage markedPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(QRect(QPoint(), size / 2), Qt::red);
    return picture;
}

bool hasColor(const QImage& picture, QPoint point, const QColor& color) {
    if (!picture.valid(point))
        return false;
    const QColor found = picture.pixelColor(point);
    return qAbs(found.red() - color.red()) + qAbs(found.green() - color.green()) + qAbs(found.blue() - color.blue()) <
           24;
}
