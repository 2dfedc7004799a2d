#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// Shows a picture that is held in memory.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage RESET clear NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY imageChanged)
    Q_PROPERTY(ScaleMode scaleMode READ scaleMode WRITE setScaleMode NOTIFY scaleModeChanged)
public:
    enum ScaleMode {
        Letterbox, ///< Shows the whole picture, with its shape kept.
        Zoom,      ///< Fills the whole item, with the picture's shape kept.
        Stretch,
    };
    Q_ENUM(ScaleMode)

    using QQuickPaintedItem::QQuickPaintedItem;

    QImage image() const { return _image; }
    void setImage(const QImage& image);
    void clear() { setImage({}); }
    bool isEmpty() const { return _image.isNull(); }
    ScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(ScaleMode mode);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void scaleModeChanged();

private:
    QImage _image;
    ScaleMode _scaleMode = Letterbox;
};
