#pragma once

#include "views/components/PictureView.h"

#include <QBasicTimer>
#include <QCache>

/// The thumbnails that were last shown, shared by all rows.
class ThumbnailCache : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    QCache<QString, QImage> pictures{100};
};

/// A picture file, decoded in the background at the size at which it is shown.
class Thumbnail : public PictureView {
    Q_OBJECT
    QML_ELEMENT
    /// A path and not an address, so that no character in a file's name needs care.
    Q_PROPERTY(QString path MEMBER _path NOTIFY pathChanged)
    Q_PROPERTY(ThumbnailCache* cache MEMBER _cache REQUIRED)
    /// Milliseconds before a file is read, so that rows that are flung past read none.
    Q_PROPERTY(int delay MEMBER _delay)
public:
    explicit Thumbnail(QQuickItem* parent = nullptr);

    /// Looks at the file again, which may have been replaced under its name.
    Q_INVOKABLE void refresh();

signals:
    void pathChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int _limit() const;

    QString _path;
    ThumbnailCache* _cache = nullptr;
    int _delay = 0;
    QString _key;
    QBasicTimer _wait;
};
