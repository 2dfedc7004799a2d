/*
 * Maps icon names and density classes to image URLs that IconProvider answers. A key missing from
 * its table gives an empty URL, and is not tried as a glyph.
 */
#include "views/skins/ImagesUtil.h"

#include "views/skins/IconProvider.h"

QUrl ImagesUtil::getImage(const QString& key) {
    return IconProvider::hasEntry(key) ? QUrl("image://icons/" + key) : QUrl();
}

QUrl ImagesUtil::getImageByNameAndSize(const QString& name, int dpi) {
    if (dpi == 640 || dpi == 480)
        return getImage(name + "Large");
    return getImage(name + (dpi == 320 ? "Medium" : "Small"));
}

int ImagesUtil::getSizeBySize(int dpi) {
    // A class not listed here, such as 160, gets 30.
    static const QHash<int, int> edges{{640, 120}, {480, 100}, {320, 60}, {240, 40}};
    return edges.value(dpi, 30);
}
