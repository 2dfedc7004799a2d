/*
 * Keeps a stack of routes and slides between their screens. Pushes and pops change the stack and
 * the direction, while commit compares the top with the screen shown, ends one showing, begins the
 * next and starts the slide. _finishSlide, at once or when the animation ends, hides the other
 * screens and deletes those that are off the stack or do not keep their view. A deleted screen
 * that is still on the stack is built again from its route.
 */
#include "views/navigation/ViewNavigator.h"

#include <QQmlEngine>

#include <algorithm>

ViewNavigator::ViewNavigator(QQuickItem* parent) : QQuickItem(parent) {
    _animation.setStartValue(1.0);
    _animation.setEndValue(0.0);
    _animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_animation, &QVariantAnimation::valueChanged, this, &ViewNavigator::_place);
    connect(&_animation, &QVariantAnimation::finished, this, &ViewNavigator::_finishSlide);
}

void ViewNavigator::pushView(const ViewRoute& route, Slide slide) {
    _stack.push_back({route});
    _slide = slide;
}

void ViewNavigator::pushBeneath(const ViewRoute& route) {
    // With A and B on the stack, C gives A, C, B; on an empty stack it becomes the top.
    _stack.insert(_stack.empty() ? _stack.end() : _stack.end() - 1, {route});
}

void ViewNavigator::popView() {
    if (!_stack.empty())
        _stack.pop_back();
    _slide = Slide::Right;
}

void ViewNavigator::popAll() {
    _stack.clear();
}

void ViewNavigator::popAllBeneath() {
    if (_stack.size() < 2)
        return;
    for (auto entry = _stack.begin(); entry != _stack.end() - 1; ++entry) {
        // A covered screen that keeps its view would otherwise wait, hidden, for the next slide to go.
        if (entry->view && entry->view != _active)
            entry->view->deleteLater();
    }
    _stack.erase(_stack.begin(), _stack.end() - 1);
}

void ViewNavigator::commit() {
    // A newly pushed entry has no view yet, so it does not match the active one.
    if (_active && !_stack.empty() && _stack.back().view == _active)
        return;

    _animation.stop();
    if (_leaving)
        _leaving->setVisible(false); // Its slide is cut short, and it would stay where it had got to.
    _leaving = std::exchange(_active, nullptr);
    if (_leaving)
        _leaving->detach();

    if (!_stack.empty()) {
        Entry& top = _stack.back();
        if (!top.view) {
            top.view = new MediatedView(this);
            // A screen made in C++ has no QML context of its own, and attach needs one to find the
            // engine.
            QQmlEngine::setContextForObject(top.view, qmlContext(this));
            top.view->setRoute(top.route);
        }
        _active = top.view;
        _active->setSize(size());
        _active->setVisible(true);
        _active->forceActiveFocus();
        _active->attach();
    }

    if (_leaving && _active && _slideDuration > 0) {
        _animation.setDuration(_slideDuration);
        _animation.start();
        _place();
        emit busyChanged();
    } else {
        _finishSlide();
    }
}

QStringList ViewNavigator::views() const {
    QStringList names;
    for (const Entry& entry : _stack)
        names << entry.route.view;
    return names;
}

void ViewNavigator::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_active)
        _active->setSize(newGeometry.size());
}

void ViewNavigator::_place() {
    // At width 400, Slide::Left moves the new screen from 400 to 0 and the old one from 0 to -400;
    // Slide::Right mirrors this.
    const qreal side = _slide == Slide::Left ? width() : -width();
    const qreal x = isBusy() ? side * _animation.currentValue().toReal() : 0;
    if (_active)
        _active->setX(x);
    if (_leaving)
        _leaving->setX(x - side);
}

void ViewNavigator::_finishSlide() {
    _leaving.clear();
    _place();

    for (MediatedView* view : findChildren<MediatedView*>(Qt::FindDirectChildrenOnly)) {
        if (view == _active)
            continue;
        view->setVisible(false);
        const auto entry = std::ranges::find_if(_stack, [view](const Entry& other) { return other.view == view; });
        if (entry != _stack.end() && view->keepsViewWhileCovered())
            continue;
        // deleteLater leaves the pointer set for a while, and a commit in between would show a
        // screen that is about to go.
        if (entry != _stack.end())
            entry->view.clear();
        view->deleteLater();
    }
    emit busyChanged();
}
