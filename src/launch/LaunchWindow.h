#pragma once

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <memory>

class QQuickWindow;

/// The app's window, opened on the splash with nothing but Qt Quick loaded, so that a rep who taps the app sees it at
/// once. The rest of the app comes into it after the first frame.
class LaunchWindow : public QObject {
public:
    /// What has to be settled before the process's QGuiApplication is made.
    static void prepareProcess();

    LaunchWindow();
    ~LaunchWindow() override;

    /// Opens the window, and calls `whenDrawn` once its first frame is on screen and the fonts are in. False, with a
    /// warning, when the window cannot be made.
    [[nodiscard]] bool open(const std::function<void(QQuickWindow&)>& whenDrawn);

    QQuickWindow* window() const { return _window.get(); }

private:
    void _onWindow_firstFrameHandler(const std::function<void(QQuickWindow&)>& whenDrawn);

    // The window's items belong to the engine, which must outlive them.
    QQmlEngine _engine;
    std::unique_ptr<QQuickWindow> _window;
};
