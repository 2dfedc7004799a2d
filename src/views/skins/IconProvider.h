#pragma once

#include <QQuickImageProvider>

/// Draws icons from the icon font, at the size asked for. It serves the entries of `ImagesUtil` by their keys, and
/// any glyph in any colour as "glyph/aarrggbb".
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}

    static bool hasEntry(const QString& key);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
