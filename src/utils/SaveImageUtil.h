#pragma once

#include <QImage>
#include <QString>

#include <functional>

class Clock;
class QObject;

/// A picture, or else the text that tells the rep why there is none.
struct LoadedPicture {
    QImage picture;
    QString error;
};

/// The one way from a picture to a stored photo: load, turn, reduce, stamp, encode.
class SaveImageUtil {
public:
    /// Limits of a photo's longer side, in pixels.
    static constexpr int OPIMIZED_SIZE = 1024;
    static constexpr int UNOPIMIZED_SIZE = 2560;
    static constexpr double ENCODING_RATIO = 0.95;

    enum class Turn { Left = -90, Right = 90 };

    /// Decodes a file straight to `limit` pixels on its longer side, upright as the camera was held. Any thread.
    static LoadedPicture load(const QString& path, int limit);

    static QImage turned(const QImage& picture, Turn turn);

    /// The picture itself when its longer side is within the limit.
    static QImage createResizedImage(const QImage& picture, int limit);

    /// Writes the time, below the store's name if one is given, into the bottom right corner. Returns `picture`.
    static QImage& addTimestampToBitmapData(QImage& picture, const Clock& clock, const QString& storeName = {});
    /// What the stamp draws: the time, below one line of the store's name.
    static QString timestampText(const Clock& clock, const QString& storeName = {});

    /// The picture as a JPEG, white where it was transparent; empty when it could not be encoded. Any thread.
    static QByteArray encode(const QImage& picture);
    /// `done` is not called once `context` has gone.
    static void encodeInBackground(const QImage& picture, QObject* context,
                                   std::function<void(const QByteArray& jpeg)> done);

    /// Reduces, stamps and encodes a copy of the picture in one go.
    static QByteArray createPhoto(const QImage& picture, int limit, const Clock& clock, const QString& storeName = {});
};
