#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/navigation/ViewRoute.h"

#include <QQuickItem>

/// Shows one view with its mediator. The navigator makes one for each screen; a screen may hold more, as tabs.
///
/// A view has a `required property` named `mediator`. If it also has a `keepWhileCovered` that is true, it survives
/// being covered and is handed a new mediator on its return; any other is built afresh.
class MediatedView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Only a route to another view than the one showing takes effect.
    Q_PROPERTY(ViewRoute route READ route WRITE setRoute NOTIFY routeChanged)
    /// For a tab whose one showing goes on while its screen is covered.
    Q_PROPERTY(bool staysAttached MEMBER _staysAttached)
public:
    explicit MediatedView(QQuickItem* parent = nullptr);
    ~MediatedView() override;

    ViewRoute route() const { return _route; }
    void setRoute(const ViewRoute& route);

    /// Begins a showing, with a new mediator.
    void attach();
    /// Ends the showing. The view stays as it is, to slide away.
    void detach();

    bool keepsViewWhileCovered() const;
    /// None outside a showing.
    ViewMediatorBase* mediator() const { return _attached ? _mediator.data() : nullptr; }

    // The buttons that every screen has, passed on to its mediator during a showing.
    Q_INVOKABLE void homeClicked() const;
    Q_INVOKABLE void errorClicked() const;

signals:
    void routeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void _dropView();

    ViewRoute _route;
    QPointer<QQuickItem> _view;
    QPointer<ViewMediatorBase> _mediator;
    bool _attached = false;
    bool _staysAttached = false;
};
