/*
 * Runs the showings of one view: attach makes a mediator through the ViewEngine and binds it to a
 * new or kept view, and detach ends the showing but leaves both objects in place. A change of
 * route ends the current showing, drops the view and starts again. Tabs nested in the view follow
 * it both ways, except one that stays attached while its screen is covered. A mediator is a child
 * of this item until _dropView hands it to the dying view.
 */
#include "views/navigation/MediatedView.h"

#include "framework/UncaughtErrors.h"
#include "views/navigation/ViewEngine.h"

MediatedView::MediatedView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
}

MediatedView::~MediatedView() {
    detach();
    delete _view; // Before the mediator, which its bindings read.
}

void MediatedView::setRoute(const ViewRoute& route) {
    if (route.view == _route.view)
        return;
    _route = route;
    // Before the first attach the route is only stored, as when ViewNavigator sets it on a new
    // screen.
    const bool wasAttached = _attached;
    detach();
    _dropView();
    if (wasAttached)
        attach();
    emit routeChanged();
}

void MediatedView::attach() {
    if (std::exchange(_attached, true))
        return;
    if (!keepsViewWhileCovered())
        _dropView();

    auto* engine = ViewEngine::of(qmlEngine(this));
    std::unique_ptr<Mediator> made = engine->mediatorMap().createMediator(_route.view);
    if (!made)
        return;
    made->setParent(this);
    auto* mediator = static_cast<ViewMediatorBase*>(made.release());
    // Set before preRegister, so that a nested setRoute can find and drop it; the outer attach
    // then sees another _mediator and stops.
    const QPointer<ViewMediatorBase> previous = std::exchange(_mediator, mediator);
    mediator->setViewComponent(this, _route.data, _route.showing);
    mediator->preRegister();
    if (_mediator != mediator)
        return; // Its set-up has changed the route.

    if (_view) {
        _view->setProperty("mediator", QVariant::fromValue(mediator));
        // Only now that the kept view reads the new mediator may the old one go.
        previous->deleteLater();
        for (MediatedView* tab : _view->findChildren<MediatedView*>())
            tab->attach();
    } else if (auto view = engine->createView(_route.view, {{"mediator", QVariant::fromValue(mediator)},
                                                            {"parent", QVariant::fromValue(this)},
                                                            {"width", width()},
                                                            {"height", height()}})) {
        view->setParent(this);
        _view = qobject_cast<QQuickItem*>(view.release());
        _view->setFocus(true);
    }
}

void MediatedView::detach() {
    if (!std::exchange(_attached, false))
        return;
    if (_view) {
        for (MediatedView* tab : _view->findChildren<MediatedView*>()) {
            if (!tab->_staysAttached)
                tab->detach();
        }
    }
    if (_mediator)
        _mediator->preRemove();
}

bool MediatedView::keepsViewWhileCovered() const {
    return _view && _view->property("keepWhileCovered").toBool();
}

void MediatedView::homeClicked() const {
    if (mediator())
        stopUncaughtErrors([this] { mediator()->onHomeButton_clickHandler(); });
}

void MediatedView::errorClicked() const {
    if (mediator())
        mediator()->onErrorButton_clickHandler();
}

void MediatedView::componentComplete() {
    QQuickItem::componentComplete();
    attach();
}

void MediatedView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_view)
        _view->setSize(newGeometry.size());
}

void MediatedView::_dropView() {
    // Later, since this may be called from one of the view's own handlers.
    if (const QPointer<QQuickItem> view = std::exchange(_view, nullptr)) {
        view->setVisible(false);
        view->deleteLater();
        // The view's bindings can still read the mediator until the view is destroyed, so it
        // becomes the view's child and goes with it.
        if (_mediator)
            _mediator->setParent(view);
    } else if (_mediator) {
        _mediator->deleteLater();
    }
    _mediator.clear();
}
