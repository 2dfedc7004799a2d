/*
 * Loads the application view into a window that is already open, and joins it to the context
 * behind it. The splash and the view engine are made first, because the view needs both, and the
 * start-up is then queued for a later turn of the event loop. There the navigator is handed over
 * before the context starts, as the context maps it only if it has one by then.
 */
#include "app/Dravlin.h"

#include "platform/CustomRuntimeDPIProvider.h"
#include "platform/Dialogs.h"
#include "views/DravlinSplashScreen.h"
#include "views/navigation/ViewEngine.h"
#include "views/navigation/ViewNavigator.h"

#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(Dravlin_ViewsPlugin)

Dravlin::Dravlin(const AppSettings& settings) : _context(settings) {}

// Defined here because the header only forward-declares the splash and the engine, and unique_ptr
// needs the full types to delete them. Members go in reverse order, so the view is destroyed
// before its engine.
Dravlin::~Dravlin() = default;

bool Dravlin::show(QQuickWindow& window) {
    QQmlEngine* qml = qmlEngine(&window);
    if (!qml) {
        qWarning("The window was not made by a QML engine");
        return false;
    }
    // The services used from here on come from the mappings made in the context's constructor,
    // since its start-up has not run yet.
    _splash = std::make_unique<DravlinSplashScreen>(_context.injector.get<Clock>(), SPLASH_MINIMUM_DISPLAY_TIME);
    _engine = std::make_unique<ViewEngine>(*qml, _context.mediatorMap,
                                           _context.injector.create<CustomRuntimeDPIProvider>()->runtimeDPI(),
                                           _context.injector.get<SoftKeyboard>(), _context.injector.get<WebSession>());
    // Among the window's own items, under the splash: an application window keeps them in an item below its root.
    const QVariant content = window.property("contentItem");
    _view =
        _engine->createView("ApplicationView", {{"splash", QVariant::fromValue(_splash.get())}, {"parent", content}});
    if (!_view)
        return false;
    _window = &window;

    // The view is the receiver, so the connection ends when the view is destroyed.
    connect(&_context.injector.get<Dialogs>(), &Dialogs::toastRequested, _view.get(),
            [this](const QString& text, int ms) {
                QMetaObject::invokeMethod(_view.get(), "showToast", Q_ARG(QString, text), Q_ARG(int, ms));
            });
    connect(_splash.get(), &DravlinSplashScreen::completed, &window,
            [&window] { window.setProperty("splashDone", true); });
    // The splash is on screen already; the app starts up behind it once its screens have settled in the window.
    QMetaObject::invokeMethod(this, &Dravlin::_startUp, Qt::QueuedConnection);
    return true;
}

QQuickWindow* Dravlin::window() const {
    return _window;
}

ViewNavigator* Dravlin::navigator() const {
    // Null until show has created the view, and again if creating it failed.
    return _view ? _view->property("navigator").value<ViewNavigator*>() : nullptr;
}

void Dravlin::_startUp() {
    _splash->initialize();
    _context.setNavigator(navigator());
    _context.startup();
    // Stays last, so that the splash hears of readiness only once the context's start-up has
    // returned.
    _splash->setApplicationReady();
}
