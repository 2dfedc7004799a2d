#pragma once

#include <QColor>
#include <QImage>

/// A blue picture with a red top left quarter, so that a turn shows.
QImage markedPicture(QSize size);

/// Whether a pixel has this colour, as nearly as a JPEG keeps it.
bool hasColor(const QImage& picture, QPoint point, const QColor& color);
