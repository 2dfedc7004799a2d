#pragma once

#include "views/navigation/MediatedView.h"

#include <QQuickItem>
#include <QVariantAnimation>

#include <vector>

/// The stack of screens, of which only the top one is built. Only the router changes it.
class ViewNavigator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A screen is sliding in.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(int slideDuration MEMBER _slideDuration)
public:
    enum class Slide { Left, Right };

    explicit ViewNavigator(QQuickItem* parent = nullptr);

    void pushView(const ViewRoute& route, Slide slide = Slide::Left);
    /// Puts a screen under the one on top, which stays shown.
    void pushBeneath(const ViewRoute& route);
    void popView();
    void popAll();
    /// Takes every screen off the stack but the one on top.
    void popAllBeneath();

    /// Shows the top of the stack. A screen that came and went since the last commit is never built.
    void commit();

    /// The names of the views on the stack, the bottom one first.
    QStringList views() const;
    MediatedView* activeView() const { return _active; }
    bool isBusy() const { return _animation.state() == QAbstractAnimation::Running; }

signals:
    void busyChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Entry {
        ViewRoute route;
        QPointer<MediatedView> view;
    };

    void _place();
    void _finishSlide();

    std::vector<Entry> _stack;
    QPointer<MediatedView> _active;
    QPointer<MediatedView> _leaving;
    Slide _slide = Slide::Left;
    QVariantAnimation _animation;
    int _slideDuration = 0;
};
