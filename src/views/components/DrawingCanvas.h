#pragma once

#include <QImage>
#include <QPen>
#include <QQuickPaintedItem>

/// A surface to draw on with a finger. Strokes are kept as lines; a bitmap is made only when one is asked for.
class DrawingCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Painted unscaled in the top left corner, under the strokes. Another picture wipes them.
    Q_PROPERTY(QImage source READ source WRITE setSource NOTIFY contentChanged)
    Q_PROPERTY(bool hasStrokes READ hasStrokes NOTIFY contentChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY contentChanged)
    Q_PROPERTY(qreal drawWeight MEMBER _drawWeight NOTIFY penChanged)
    Q_PROPERTY(QColor drawColor MEMBER _drawColor NOTIFY penChanged)
public:
    explicit DrawingCanvas(QQuickItem* parent = nullptr);

    QImage source() const { return _source; }
    void setSource(const QImage& source);

    bool hasStrokes() const { return !_strokes.isEmpty(); }
    bool isEmpty() const { return !hasStrokes() && _source.isNull(); }

    /// A snapshot of the canvas's size, or larger when the canvas has shrunk since it was drawn on.
    Q_INVOKABLE QImage getDrawing(bool transparent = true, uint fillColor = 0xFFFFFF) const;
    Q_INVOKABLE void clearDrawing();

    void paint(QPainter* painter) override;

signals:
    void contentChanged();
    void penChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Stroke {
        QPen pen;
        QPolygonF points;
    };

    void _draw(QPainter& painter) const;

    QImage _source;
    QList<Stroke> _strokes;
    /// The stroke of the last press, until the finger moves.
    std::optional<Stroke> _pending;
    qreal _drawWeight = 0;
    QColor _drawColor = Qt::black;
};
