#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>

class MediatedView;
class ViewNavigator;

/// Watches a window, and times each tap from the lifting of the finger to the next frame. When the tap leads to another
/// screen, even by way of the portal, it is timed to that screen's first frame.
class FrameTimer : public QObject {
public:
    explicit FrameTimer(ViewNavigator& navigator);

    /// In milliseconds.
    double latest() const { return _latest; }
    /// The longest wait for each view, by its name.
    const QHash<QString, double>& longest() const { return _longest; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _onWindow_afterRenderingHandler();

    ViewNavigator& _navigator;
    QElapsedTimer _sinceTap;
    QPointer<MediatedView> _tappedView;
    bool _drawn = false;
    double _latest = 0;
    QHash<QString, double> _longest;
};
