/*
 * Draws icons on request by writing a glyph name in the icon font, on a round backing if the entry
 * asks for one. An id is first looked up in a fixed table; one that is not there is read as a
 * glyph and a colour. hasEntry() asks the same table, so a key that it confirms is drawn by
 * requestImage() from an entry. The table is built on first use and stays constant, while each
 * picture is drawn anew.
 */
#include "views/skins/IconProvider.h"

#include <QPainter>

namespace {

// These are 0xAARRGGBB values with full alpha, the layout of QRgb.
constexpr QRgb RED = 0xFFC22026;
constexpr QRgb AMBER = 0xFFA86400;
constexpr QRgb GREEN = 0xFF1B7A3D;
constexpr QRgb INK = 0xFF2C2C2C;
constexpr QRgb GREY = 0xFF66666B;
constexpr QRgb FAINT = 0xFFB4B4BA;

// Solid fills the circle with the art's colour and turns the glyph white; Tinted fills it with a
// paler shade and leaves the glyph in the colour.
enum class Backing { None, Tinted, Solid };

struct Art {
    QString glyph;
    QRgb color = INK;
    Backing backing = Backing::None;
    qreal share = 0.84; ///< Of the edge, for a glyph without backing.
};

struct Entry {
    Art art;
    int edge = 0;
};

const QHash<QString, Entry>& entries() {
    using enum Backing;
    static const QHash<QString, Entry> all = [] {
        const QHash<QString, Art> icons{
            {"hamburger", {"notes", FAINT, None, 0.66}},
            {"arrowDown", {"expand_more"}},
            {"arrowRight", {"chevron_right"}},
            {"schedule", {"event_note", RED, Tinted}},
            {"certification", {"verified", RED, Tinted}},
            {"payroll", {"payments", RED, Tinted}},
            {"profile", {"person", RED, Tinted}},
            {"downloads", {"menu_book", RED, Tinted}},
            {"notification", {"notifications", RED, Tinted}},
            {"training", {"school", RED, Tinted}},
            {"forms", {"assignment", RED, Tinted}},
            {"contacts", {"contacts", RED, Tinted}},
            {"external", {"open_in_new", RED, Tinted}},
            {"error", {"delete_sweep", RED, Tinted}},
            {"phone", {"call", GREEN, Solid}},
            {"checked", {"check_box", GREEN}},
            {"checkeddisabled", {"check_box", FAINT}},
            {"checkedAlternative", {"disabled_by_default", AMBER}},
            {"checkeddisabledAlternative", {"disabled_by_default", FAINT}},
            {"unchecked", {"check_box_outline_blank", GREY}},
            {"upload", {"cloud_upload", INK, Solid}},
            {"downloadedred", {"download_done", RED, Solid}},
            {"downloadingred", {"downloading", RED, Tinted}},
            {"redclock", {"schedule", RED, Tinted}},
            {"downloadedyellow", {"download_done", AMBER, Solid}},
            {"downloadingyellow", {"downloading", AMBER, Tinted}},
            {"yellowclock", {"schedule", AMBER, Tinted}},
            {"downloadedgreen", {"download_done", GREEN, Solid}},
            {"downloadinggreen", {"downloading", GREEN, Tinted}},
            {"greenclock", {"schedule", GREEN, Tinted}},
            {"accept", {"check", GREEN, Solid}},
            {"x", {"close", RED, Tinted}},
            {"barcode", {"qr_code_scanner", FAINT, None, 0.66}},
            {"updown", {"unfold_more", GREY}},
            {"future", {"update", RED, Tinted}},
            {"money", {"attach_money", GREY, Tinted}},
            {"moneygreen", {"attach_money", GREEN, Solid}},
            {"addtoqueue", {"history", RED, Tinted}},
            {"share", {"share", INK, Tinted}},
            {"rotateright", {"rotate_right"}},
            {"rotateleft", {"rotate_left"}},
        };
        // Each icon yields three keys: "share" becomes "shareSmall" with an edge of 40,
        // "shareMedium" with 60 and "shareLarge" with 120. The suffixes must match those that
        // ImagesUtil appends.
        QHash<QString, Entry> renditions;
        for (auto icon = icons.cbegin(); icon != icons.cend(); ++icon) {
            renditions.insert(icon.key() + "Small", {*icon, 40});
            renditions.insert(icon.key() + "Medium", {*icon, 60});
            renditions.insert(icon.key() + "Large", {*icon, 120});
        }
        return renditions;
    }();
    return all;
}

/// Opaque, so that the icon reads on a dark row too.
QColor tint(const QColor& color) {
    // Keeps an eighth of the distance to white, in whole numbers: the channels 194, 32 and 38 of
    // RED become 248, 228 and 228.
    const auto paler = [](int channel) { return 255 - (255 - channel) / 8; };
    return {paler(color.red()), paler(color.green()), paler(color.blue())};
}

/// No picture for a glyph that the font lacks.
QImage draw(const Art& art, int edge) {
    QFont font("Material Icons");
    // A backed glyph takes 0.62 of the edge whatever its share, so that the circle shows around
    // it: an edge of 40 gives 25 pixels, against 34 for an unbacked glyph with a share of 0.84.
    // The lower bound of 1 is there because Qt takes no pixel size of zero.
    font.setPixelSize(std::max(1, qRound(edge * (art.backing == Backing::None ? art.share : 0.62))));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // The font turns a name that it knows into one square glyph, and spells out any other.
    if (QFontMetrics(font).horizontalAdvance(art.glyph) > font.pixelSize() * 3 / 2)
        return {};

    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = QColor::fromRgba(art.color);
    if (art.backing != Backing::None) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(art.backing == Backing::Solid ? color : tint(color));
        painter.drawEllipse(image.rect());
    }
    painter.setPen(art.backing == Backing::Solid ? Qt::white : color);
    painter.setFont(font);
    // Centres a square of the font's size and puts the baseline on its lower side: an edge of 40
    // and a font of 25 give an inset of 7.5, so the text starts at x 7.5 with its baseline at y
    // 32.5.
    const qreal inset = (edge - font.pixelSize()) / 2.0;
    painter.drawText(QPointF(inset, edge - inset), art.glyph);
    return image;
}

} // namespace

bool IconProvider::hasEntry(const QString& key) {
    return entries().contains(key);
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The fallback for an id that is no key: "home/ff2c2c2c" gives the glyph "home" and the colour
    // "#ff2c2c2c", alpha first. With a share of 1 the glyph fills the edge.
    const Entry glyph{{.glyph = id.section('/', 0, 0), .color = QColor('#' + id.section('/', 1)).rgba(), .share = 1},
                      24};
    const Entry entry = entries().value(id, glyph);
    // Pictures are square, so the requested height is ignored. Without a width the entry's own
    // edge applies. If the font lacks the glyph, the image is null and its size is 0 by 0.
    QImage image = draw(entry.art, requestedSize.width() > 0 ? requestedSize.width() : entry.edge);
    *size = image.size();
    return image;
}
