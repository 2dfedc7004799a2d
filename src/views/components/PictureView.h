#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// Shows a picture that is held in memory, fitted into the item with its shape kept.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY imageChanged)
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    QImage image() const { return _image; }
    void setImage(const QImage& image);
    bool isEmpty() const { return _image.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage _image;
};
