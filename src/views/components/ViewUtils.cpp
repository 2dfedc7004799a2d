/*
 * Computes a callout's rectangle from the sizes and positions it is given, and keeps no state.
 */
#include "views/components/ViewUtils.h"

#include <cmath>

QRectF ViewUtils::nudgePopup(const QSizeF& view, const QRectF& button, qreal width, qreal arrowHeight) {
    const qreal x = std::ceil((view.width() - width) / 2);
    if (button.top() < view.height() / 2) {
        // In a view 800 high, a button ending at 150 with an arrow of 10 gives top 160 and height
        // 640.
        const qreal top = button.bottom() + arrowHeight;
        return {x, top, width, std::trunc(view.height() - top)};
    }
    const qreal height = std::trunc(button.top() - button.height() - arrowHeight);
    return {x, button.top() - arrowHeight - height, width, height};
}
