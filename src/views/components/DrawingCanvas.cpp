/*
 * Collects strokes over a source picture and renders both through one routine, _draw, for the
 * screen and for a snapshot alike. A press only parks a stroke in _pending; the first move to
 * another point inside the item commits it to _strokes, and later moves extend the last one.
 */
#include "views/components/DrawingCanvas.h"

#include <QPainter>

DrawingCanvas::DrawingCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // A screen that scrolls must not take a stroke for a swipe.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
}

void DrawingCanvas::setSource(const QImage& source) {
    // Copies of one QImage share a cache key, so setting the same picture again keeps the strokes.
    if (source.cacheKey() == _source.cacheKey())
        return;
    _source = source;
    _strokes.clear();
    update();
    emit contentChanged();
}

QImage DrawingCanvas::getDrawing(bool transparent, uint fillColor) const {
    // Turning the device must not cut off what has been signed.
    QSizeF extent = size().expandedTo(_source.deviceIndependentSize());
    for (const Stroke& stroke : _strokes) {
        // A stroke that reaches x 420 on a canvas now 300 wide makes the drawing 420 wide.
        const QPointF corner = stroke.points.boundingRect().bottomRight();
        extent = extent.expandedTo({corner.x(), corner.y()});
    }

    QImage drawing(int(extent.width()), int(extent.height()),
                   transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (drawing.isNull())
        return {};
    // The default 0xFFFFFF has an alpha of 0, so a transparent drawing starts fully clear; the
    // opaque one ignores alpha and starts white.
    drawing.fill(transparent ? QColor::fromRgba(fillColor) : QColor::fromRgb(fillColor));
    QPainter painter(&drawing);
    _draw(painter);
    painter.end();
    return drawing;
}

void DrawingCanvas::clearDrawing() {
    _source = {};
    _strokes.clear();
    update();
    emit contentChanged();
}

void DrawingCanvas::paint(QPainter* painter) {
    _draw(*painter);
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event) {
    _pending = {QPen(_drawColor, _drawWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), {event->position()}};
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (!contains(point) || (_pending && _pending->points.first() == point))
        return;
    if (_pending) {
        _strokes << *std::exchange(_pending, std::nullopt);
        emit contentChanged();
    }
    // Clearing in the middle of a stroke empties the list, and last() needs an element.
    if (_strokes.isEmpty())
        return;

    Stroke& stroke = _strokes.last();
    // Repaints only around the new segment, widened for the pen and its soft edge: a pen 2.5 wide
    // gives a reach of 4.
    const int reach = qCeil(stroke.pen.widthF()) + 1;
    update(QRectF(stroke.points.last(), point).normalized().toRect().adjusted(-reach, -reach, reach, reach));
    stroke.points << point;
}

void DrawingCanvas::_draw(QPainter& painter) const {
    painter.drawImage(0, 0, _source);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& stroke : _strokes) {
        painter.setPen(stroke.pen);
        painter.drawPolyline(stroke.points);
    }
}
