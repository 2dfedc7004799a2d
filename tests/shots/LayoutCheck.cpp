#include "shots/LayoutCheck.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace {

constexpr qreal TAP_SIZE = 44;
constexpr qreal SLACK = 1;

qreal number(const QQuickItem* item, const char* property) {
    return item->property(property).toReal();
}

QRectF sceneRect(const QQuickItem* item) {
    return item->mapRectToScene({{}, item->size()});
}

bool isControl(const QQuickItem* item) {
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

bool isText(const QQuickItem* item) {
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

/// An image or a picture held in memory, with something to show.
bool isPicture(const QQuickItem* item) {
    if (item->inherits("QQuickImageBase"))
        return !item->property("source").toUrl().isEmpty();
    return item->inherits("PictureView") && !item->property("empty").toBool();
}

QString describe(const QQuickItem* item) {
    const QRect rect = sceneRect(item).toRect();
    return QString("%1 \"%2\" (%3x%4 at %5,%6)")
        .arg(item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName(),
             item->property("text").toString().left(40))
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

/// Whether a control that holds the text tells a screen reader all of it.
bool isToldWhole(const QQuickItem* text) {
    const QString whole = text->property("text").toString();
    for (const QQuickItem* holder = text->parentItem(); holder; holder = holder->parentItem()) {
        if (!isControl(holder))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(holder));
        return accessible && (accessible->text(QAccessible::Name).contains(whole) ||
                              accessible->text(QAccessible::Description).contains(whole));
    }
    return false;
}

/// A text may end in an ellipsis where the rest of it is a tap away, or where its control reads all of it out.
bool mayBeShortened(const QQuickItem* text) {
    if (text->property("elide").toInt() == Qt::ElideNone)
        return false;
    const bool unfolds = text->property("foldedLines").toInt() > 0 && text->property("tapUnfolds").toBool();
    return unfolds || isToldWhole(text);
}

/// Where the letters of a text are, which may be a small part of its item.
QRectF inkRect(const QQuickItem* text) {
    const auto alignment = Qt::Alignment(text->property("effectiveHorizontalAlignment").toInt() |
                                         text->property("verticalAlignment").toInt());
    const QSizeF ink(number(text, "contentWidth"), number(text, "contentHeight"));
    QRectF rect({}, ink);
    rect.moveCenter(QRectF({}, text->size()).center());
    if (!(alignment & Qt::AlignHCenter))
        rect.moveLeft(alignment & Qt::AlignRight ? text->width() - ink.width() : 0);
    if (!(alignment & Qt::AlignVCenter))
        rect.moveTop(alignment & Qt::AlignBottom ? text->height() - ink.height() : 0);
    return text->mapRectToScene(rect);
}

class Inspection {
public:
    /// `reach` is what can be seen or scrolled to, and `seen` what is in view now.
    void walk(QQuickItem* item, QRectF reach, QRectF seen) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if ((isControl(item) || isText(item) || isPicture(item)) &&
            !reach.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(sceneRect(item)))
            _report(item, "is clipped, has no size or lies outside the window or its control");
        if (isControl(item))
            _checkControl(item);
        if (isText(item))
            _checkText(item, seen);

        if (item->clip())
            seen &= sceneRect(item);
        if (item->clip() || isControl(item))
            reach &= sceneRect(item);
        if (item->inherits("QQuickFlickable"))
            reach = _scrolledReach(item, reach);
        _checkSideBySide(item->childItems());
        for (QQuickItem* child : item->childItems())
            walk(child, reach, seen);
    }

    QStringList faults;

private:
    void _report(const QQuickItem* item, const QString& fault) { faults << describe(item) + ' ' + fault; }

    void _checkControl(QQuickItem* control) {
        if (std::min(control->width(), control->height()) < TAP_SIZE)
            _report(control, "is too small to tap");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // Qt withholds the name of a password field.
        const auto name = accessible && accessible->state().passwordEdit ? QAccessible::Description : QAccessible::Name;
        if (!accessible || accessible->text(name).isEmpty() || accessible->role() == QAccessible::Client)
            _report(control, "has no accessible name or role");
    }

    void _checkText(const QQuickItem* text, const QRectF& seen) {
        if ((text->property("truncated").toBool() && !mayBeShortened(text)) ||
            number(text, "contentWidth") > text->width() + SLACK ||
            number(text, "contentHeight") > text->height() + SLACK)
            _report(text, "is cut off");

        const QRectF ink = inkRect(text).adjusted(SLACK, SLACK, -SLACK, -SLACK) & seen;
        for (const auto& [other, otherInk] : std::as_const(_texts)) {
            if (ink.intersects(otherInk))
                _report(text, "overlaps " + describe(other));
        }
        _texts.append({text, ink});
    }

    /// Buttons in a row stand as tall as each other, so a caption that wraps shows. Those stretched to fill the row
    /// share it evenly, whatever their texts; one that keeps its own width stands apart on purpose.
    void _checkSideBySide(const QList<QQuickItem*>& siblings) {
        QList<const QQuickItem*> buttons;
        for (const QQuickItem* item : siblings) {
            if (item->isVisible() && item->inherits("QQuickAbstractButton"))
                buttons << item;
        }
        const auto stretched = [](const QQuickItem* button) {
            return button->width() > button->implicitWidth() + SLACK;
        };
        for (const QQuickItem* button : std::as_const(buttons)) {
            for (const QQuickItem* other : std::as_const(buttons)) {
                if (button == other || std::abs(button->y() - other->y()) > SLACK)
                    continue;
                if (button->height() > other->height() + SLACK)
                    _report(button, "is taller than " + describe(other) + " beside it");
                if (stretched(button) && stretched(other) && button->width() > other->width() + SLACK)
                    _report(button, "is wider than " + describe(other) + " beside it");
            }
        }
    }

    QRectF _scrolledReach(const QQuickItem* flickable, QRectF reach) {
        constexpr qreal FAR = 1e9;
        if (flickable->height() < TAP_SIZE)
            _report(flickable, "has no room left");
        if (number(flickable, "contentHeight") > flickable->height())
            reach.adjust(0, -FAR, 0, FAR);
        if (number(flickable, "contentWidth") > flickable->width())
            reach.adjust(-FAR, 0, FAR, 0);
        return reach;
    }

    QList<std::pair<const QQuickItem*, QRectF>> _texts;
};

} // namespace

QStringList layoutFaults(const QQuickWindow& window) {
    const QRectF whole({}, window.size());
    QStringList faults;
    // Screens, popups and toasts lie over each other on purpose, so each is looked at by itself.
    for (const QQuickItem* plane : window.contentItem()->childItems()) {
        for (QQuickItem* layer : plane->childItems()) {
            Inspection inspection;
            inspection.walk(layer, whole, whole);
            faults << inspection.faults;
        }
    }
    return faults;
}
