/*
 * Shows a picture file by way of the shared cache. refresh() makes a key from pixel limit, size,
 * time and path; a cached picture appears at once, otherwise the item is blanked and a timer leads
 * to decoding in the background.
 */
#include "views/renderers/Thumbnail.h"

#include "framework/Background.h"
#include "utils/SaveImageUtil.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtMath>

Thumbnail::Thumbnail(QQuickItem* parent) : PictureView(parent) {
    connect(this, &Thumbnail::pathChanged, this, &Thumbnail::refresh);
}

void Thumbnail::refresh() {
    // Until the component is complete, the cache and the path may not have been set.
    if (!isComponentComplete())
        return;
    // A new photo takes the name of a deleted one, so the name alone does not tell two pictures apart.
    const QFileInfo file(_path);
    const QString key =
        QString("%1 %2 %3 ").arg(_limit()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()) + _path;
    if (std::exchange(_key, key) == key)
        return;

    const QImage* cached = _cache->pictures.object(key);
    setImage(cached ? *cached : QImage());
    // A box without a size has nothing to load for; geometryChange() calls again once it has one.
    if (cached || _limit() <= 0)
        _wait.stop();
    else
        _wait.start(std::max(_delay, 0), this);
}

void Thumbnail::componentComplete() {
    PictureView::componentComplete();
    refresh();
}

void Thumbnail::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    PictureView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        refresh();
}

void Thumbnail::timerEvent(QTimerEvent* /*event*/) {
    // A basic timer repeats until it is stopped.
    _wait.stop();
    const auto load = [path = _path, limit = _limit()] { return SaveImageUtil::load(path, limit).picture; };
    runInBackground(this, load, [this, key = _key](const QImage& picture) {
        if (!picture.isNull())
            _cache->pictures.insert(key, new QImage(picture));
        // The item may have turned to another picture during the load. The result is then cached
        // but not shown.
        if (key == _key)
            setImage(picture);
    });
}

int Thumbnail::_limit() const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
    // A zoomed picture fills the box with its shorter side.
    const qreal aspect = scaleMode() == Zoom ? 16.0 / 9 : 1;
    // A box of 100 by 60 at a ratio of 2 gives 200 pixels, or 356 when zoomed.
    return qCeil(std::max(width(), height()) * ratio * aspect);
}
