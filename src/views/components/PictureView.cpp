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

void PictureView::paint(QPainter* painter) {
    QRectF target({}, QSizeF(_image.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, _image);
}
