/*
 * A released mouse button starts a clock and notes the active view, and the handler for rendered
 * frames stops at the first frame, or goes on to the first one after the active view changes. The
 * filter returns false, so the window still gets its events.
 */
#include "bench/FrameTimer.h"

#include "views/navigation/MediatedView.h"
#include "views/navigation/ViewNavigator.h"

#include <QQuickWindow>

FrameTimer::FrameTimer(ViewNavigator& navigator) : _navigator(navigator) {
    navigator.window()->installEventFilter(this);
    connect(navigator.window(), &QQuickWindow::afterRendering, this, &FrameTimer::_onWindow_afterRenderingHandler);
}

bool FrameTimer::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        _tappedView = _navigator.activeView();
        _drawn = false;
        _sinceTap.start();
    }
    return false;
}

void FrameTimer::_onWindow_afterRenderingHandler() {
    const bool moved = _navigator.activeView() != _tappedView;
    // A tap can be timed twice: first on the old view, then again, overwriting the latest figure,
    // once the view has changed.
    if (!_sinceTap.isValid() || (_drawn && !moved))
        return;

    _drawn = true;
    _latest = double(_sinceTap.nsecsElapsed()) / 1e6;
    double& longest = _longest[_navigator.views().constLast()];
    longest = std::max(longest, _latest);
    if (moved)
        _sinceTap.invalidate();
}
