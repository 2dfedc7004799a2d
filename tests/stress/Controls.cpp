/*
 * Walks the window's item tree from the content item down, siblings by rising z, and lists what a
 * finger could work. collect narrows the area in view at clipping items, and kindOf decides which
 * items count.
 */
#include "stress/Controls.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace {

std::optional<Control::Kind> kindOf(const QQuickItem& item) {
    using enum Control::Kind;
    if (item.inherits("QQuickAbstractButton"))
        return Button;
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        return Field;
    if (item.inherits("DrawingCanvas"))
        return Canvas;
    if (item.inherits("QQuickFlickable") && item.property("contentHeight").toReal() > item.height())
        return Scroller;
    return std::nullopt;
}

void collect(QQuickItem& item, QRectF inView, QList<Control>& found) {
    if (!item.isVisible() || !item.isEnabled())
        return;
    // What was found so far lies beneath the modal popup, so it is dropped; the popup's own
    // controls are added after this.
    if (item.inherits("QQuickPopupItem") && item.parent()->property("modal").toBool())
        found.clear();

    const QRectF place = item.mapRectToScene(item.boundingRect());
    const std::optional<Control::Kind> kind = kindOf(item);
    // A control with 2 pixels or less in view is left out, and the middle is that of the visible
    // part, so a tap there hits it.
    if (const QRectF shown = place & inView; kind && shown.height() > 2) {
        const QString caption = kind == Control::Kind::Button ? item.property("text").toString().left(40) : QString();
        found << Control{*kind, &item, QString("%1 \"%2\"").arg(item.objectName(), caption), shown.center().toPoint()};
    }

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        collect(*child, item.clip() ? place & inView : inView, found);
}

} // namespace

QList<Control> controlsInReach(QQuickWindow& window) {
    QList<Control> found;
    collect(*window.contentItem(), QRectF(QPointF(), window.size()), found);
    return found;
}
