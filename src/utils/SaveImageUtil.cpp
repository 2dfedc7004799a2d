/*
 * Takes a picture from a file to a stamped JPEG. load() decodes and reduces it,
 * addTimestampToBitmapData() paints the store's name and the time into its lower right corner, and
 * encode() gives the bytes. createPhoto() reduces before it stamps, since the stamp has a fixed
 * size in pixels and would otherwise shrink with the picture. Failures come back as values: an
 * error text from load(), empty bytes from encode().
 */
#include "utils/SaveImageUtil.h"

#include "framework/Background.h"
#include "platform/Clock.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

namespace {

const QString NOT_LOADED = "Image not loaded. Image may be a remote image not available on the device's file system. "
                           "Please select a different image.";
const QString NOT_A_PICTURE = "Image not loaded. This file is not a picture. Please select a different image.";

constexpr int STAMP_TEXT_WIDTH = 350;
constexpr int STAMP_MARGIN = 5;
// 10 and 12 points. In pixels, so that the resolution that a file claims for itself cannot blow the stamp up.
constexpr int STAMP_FONT_SIZE = 13;
// Measures the box only. The text is drawn in the smaller size, which leaves room around it.
constexpr int STAMP_BOX_FONT_SIZE = 16;
// More letters than the narrowest of them fill of the stamp's width.
constexpr qsizetype STAMP_NAME_LENGTH = 200;

// Keeps the proportions and never enlarges: 4000 x 3000 with a limit of 1000 gives 1000 x 750. A
// very thin picture keeps at least one pixel, as 5000 x 2 would otherwise come out 0 high. The
// sides are multiplied as 64-bit numbers, so the product cannot overflow.
QSize reducedSize(QSize size, int limit) {
    const qint64 longer = std::max(size.width(), size.height());
    if (longer <= limit)
        return size;
    const auto reduce = [&](qint64 side) { return std::max(1, static_cast<int>(side * limit / longer)); };
    return {reduce(size.width()), reduce(size.height())};
}

QFont stampFont(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// The store's name on one line of the stamp, ended by an ellipsis where it is longer. Only as much of it as could
/// ever fit is laid out, so that a name of any length takes no longer to stamp than a short one.
QString stampedName(const QString& storeName) {
    QStringView kept = QStringView(storeName).left(STAMP_NAME_LENGTH);
    // Never half a character.
    if (kept.size() < storeName.size() && kept.back().isHighSurrogate())
        kept.chop(1);
    QString name;
    for (const QChar c : kept) {
        // Line breaks and tabs stay for simplified() to turn into blanks, so the words around them
        // do not run together. Other control characters are dropped.
        if (c.category() != QChar::Other_Control || c == '\n' || c == '\t')
            name += c;
    }
    name = name.simplified();
    // elidedText() sees only the shortened name and adds no ellipsis if that fits, so the cut is
    // marked here.
    if (storeName.size() > STAMP_NAME_LENGTH)
        name += QChar(0x2026);
    return QFontMetrics(stampFont(STAMP_FONT_SIZE)).elidedText(name, Qt::ElideRight, STAMP_TEXT_WIDTH);
}

/// A JPEG has no transparency, and left to itself makes it black.
QImage onWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel())
        return picture;
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary and ends with this statement, before the image is returned.
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

} // namespace

LoadedPicture SaveImageUtil::load(const QString& path, int limit) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {.error = NOT_LOADED};

    QImageReader reader(&file);
    // Goes by the file's bytes, so a wrong extension does no harm.
    reader.setDecideFormatFromContent(true);
    // Applies the orientation that the file records. The size below is the one before that turn,
    // which makes no difference to a limit on the longer side.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {.error = NOT_A_PICTURE};
    // Lets the decoder reduce the picture while it reads. If the format does not tell its size,
    // the invalid size passes through reducedSize() unchanged and no scaling is set.
    if (const QSize size = reader.size(), reduced = reducedSize(size, limit); reduced != size)
        reader.setScaledSize(reduced);

    const QImage picture = reader.read();
    // canRead() does not decode the whole picture, so damaged data shows only here.
    if (picture.isNull())
        return {.error = NOT_LOADED};
    // Reduces a picture whose size was not known before reading. One already within the limit
    // comes back as it is.
    return {.picture = createResizedImage(picture, limit)};
}

QImage SaveImageUtil::turned(const QImage& picture, Turn turn) {
    // The enum's values serve as degrees, and positive ones turn clockwise.
    return picture.transformed(QTransform().rotate(static_cast<int>(turn)));
}

QImage SaveImageUtil::createResizedImage(const QImage& picture, int limit) {
    const QSize size = reducedSize(picture.size(), limit);
    return size == picture.size() ? picture : picture.scaled(size);
}

QImage& SaveImageUtil::addTimestampToBitmapData(QImage& picture, const Clock& clock, const QString& storeName) {
    if (picture.isNull())
        return picture;
    // QPainter cannot paint on every format, such as one with a colour table. An alpha channel is
    // kept here, and encode() puts it on white.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // With any other ratio the painter's units would not be pixels, while rect() counts pixels,
    // and the stamp would land in the wrong place.
    picture.setDevicePixelRatio(1);

    const QString text = timestampText(clock, storeName);
    const QSize measured = QFontMetrics(stampFont(STAMP_BOX_FONT_SIZE)).size(0, text);
    // A name that just fits at the drawing size can measure wider at the box's size, so the width
    // is capped again.
    const QSize textSize(std::min(measured.width(), STAMP_TEXT_WIDTH), measured.height());
    QRect box(0, 0, textSize.width() + STAMP_MARGIN, textSize.height());
    // In a picture of 1000 x 750 the last pixel is (999, 749), and the box ends at (994, 744).
    box.moveBottomRight(picture.rect().bottomRight() - QPoint(STAMP_MARGIN, STAMP_MARGIN));

    QPainter painter(&picture);
    painter.fillRect(box, QColor::fromRgbF(1, 1, 1, 0.8F));
    painter.setFont(stampFont(STAMP_FONT_SIZE));
    painter.setPen(Qt::black);
    painter.drawText(QRect(box.topLeft(), textSize), Qt::AlignLeft | Qt::AlignTop, text);
    return picture;
}

QString SaveImageUtil::timestampText(const Clock& clock, const QString& storeName) {
    const QString time = clock.now().toString("yyyyMMdd HH:mm");
    const QString name = stampedName(storeName);
    // A name that is empty or only white space leaves the time alone on a single line.
    return name.isEmpty() ? time : name + '\n' + time;
}

QByteArray SaveImageUtil::encode(const QImage& picture) {
    QBuffer jpeg;
    // JPEG quality runs up to 100, so the ratio is scaled to that. A null picture cannot be saved
    // and gives empty bytes.
    return onWhite(picture).save(&jpeg, "JPEG", qRound(ENCODING_RATIO * 100)) ? jpeg.data() : QByteArray();
}

void SaveImageUtil::encodeInBackground(const QImage& picture, QObject* context,
                                       std::function<void(const QByteArray&)> done) {
    // Captures its own QImage, which shares the pixels until one side changes them, so the caller
    // may go on painting.
    const auto work = [picture] { return encode(picture); };
    runInBackground(context, work, std::move(done));
}

QByteArray SaveImageUtil::createPhoto(const QImage& picture, int limit, const Clock& clock, const QString& storeName) {
    // A separate image even when nothing was reduced: painting on it detaches it, and the caller's
    // picture gets no stamp.
    QImage reduced = createResizedImage(picture, limit);
    return encode(addTimestampToBitmapData(reduced, clock, storeName));
}
