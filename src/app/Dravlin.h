#pragma once

#include "app/DravlinContext.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>

class DravlinSplashScreen;
class QQuickWindow;
class ViewEngine;

/// The application object: the screens with their navigator, and the context behind them.
class Dravlin : public QObject {
public:
    static constexpr std::chrono::milliseconds SPLASH_MINIMUM_DISPLAY_TIME{4000};

    explicit Dravlin(const AppSettings& settings);
    ~Dravlin() override;

    /// Puts the screens into the window that the launcher has opened on the splash, and starts the app up behind it.
    /// False, with a warning, when they cannot be loaded.
    [[nodiscard]] bool show(QQuickWindow& window);

    DravlinContext& context() { return _context; }
    QQuickWindow* window() const;
    ViewNavigator* navigator() const;

private:
    void _startUp();

    // In the order in which they depend on each other.
    DravlinContext _context;
    std::unique_ptr<DravlinSplashScreen> _splash;
    std::unique_ptr<ViewEngine> _engine;
    QPointer<QQuickWindow> _window;
    std::unique_ptr<QObject> _view;
};
