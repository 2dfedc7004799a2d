#pragma once

#include "app/DravlinContext.h"

#include <QObject>

#include <chrono>
#include <memory>

class DravlinSplashScreen;
class QQuickWindow;
class ViewEngine;

/// The application object: the window with its navigator, and the context behind it.
class Dravlin : public QObject {
public:
    static constexpr std::chrono::milliseconds SPLASH_MINIMUM_DISPLAY_TIME{4000};

    /// What has to be settled before the process's QGuiApplication is made.
    static void prepareProcess();

    explicit Dravlin(const AppSettings& settings);
    ~Dravlin() override;

    /// Opens the window on the splash. The app starts up behind it, as soon as it has been drawn.
    [[nodiscard]] bool show();

    DravlinContext& context() { return _context; }
    QQuickWindow* window() const;
    ViewNavigator* navigator() const;

private:
    void _onWindow_firstFrameHandler();

    // In the order in which they depend on each other.
    DravlinContext _context;
    std::unique_ptr<DravlinSplashScreen> _splash;
    std::unique_ptr<ViewEngine> _engine;
    std::unique_ptr<QObject> _window;
};
