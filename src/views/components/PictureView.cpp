/*
 * Paints one in-memory picture, scaled by the chosen mode and centred in the item, and takes its
 * implicit size from that picture.
 */
#include "views/components/PictureView.h"

#include <QPainter>

void PictureView::setImage(const QImage& image) {
    if (image.cacheKey() == _image.cacheKey())
        return;
    _image = image;
    setImplicitSize(image.deviceIndependentSize().width(), image.deviceIndependentSize().height());
    update();
    emit imageChanged();
}

void PictureView::setScaleMode(ScaleMode mode) {
    if (std::exchange(_scaleMode, mode) == mode)
        return;
    update();
    emit scaleModeChanged();
}

void PictureView::paint(QPainter* painter) {
    const Qt::AspectRatioMode shape = _scaleMode == Letterbox ? Qt::KeepAspectRatio
                                      : _scaleMode == Zoom    ? Qt::KeepAspectRatioByExpanding
                                                              : Qt::IgnoreAspectRatio;
    // A 400 by 200 picture in a 100 by 100 item becomes 100 by 50 for Letterbox, 200 by 100 for
    // Zoom and 100 by 100 for Stretch.
    QRectF target({}, QSizeF(_image.size()).scaled(size(), shape));
    target.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, _image);
}
