#include "app/Dravlin.h"

#include "platform/CustomRuntimeDPIProvider.h"
#include "platform/Dialogs.h"
#include "views/DravlinSplashScreen.h"
#include "views/navigation/ViewEngine.h"
#include "views/navigation/ViewNavigator.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(Dravlin_ViewsPlugin)

namespace {

void loadFonts() {
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
    QGuiApplication::setFont(QFont("Roboto"));
}

} // namespace

void Dravlin::prepareProcess() {
#ifdef __GLIBC__
    // Every thread that allocates gets an arena of its own, up to eight a core, and an arena keeps the megabytes of a
    // freed picture for its next one. As the pool's threads took turns at the pictures, that came to 120 MB in 100
    // visits. Four arenas hold it at a few pictures, and are plenty for the threads that this app has.
    mallopt(M_ARENA_MAX, 4);
#endif
    // The web view is loaded on first use, which it only survives with this.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("Dravlin");
}

Dravlin::Dravlin(const AppSettings& settings) : _context(settings) {}

Dravlin::~Dravlin() = default;

bool Dravlin::show() {
    static std::once_flag fontsLoaded;
    std::call_once(fontsLoaded, loadFonts);

    _splash = std::make_unique<DravlinSplashScreen>(_context.injector.get<Clock>(), SPLASH_MINIMUM_DISPLAY_TIME);
    _engine = std::make_unique<ViewEngine>(_context.mediatorMap,
                                           _context.injector.create<CustomRuntimeDPIProvider>()->runtimeDPI(),
                                           _context.injector.get<SoftKeyboard>(), _context.injector.get<WebSession>());
    _window = _engine->createView("ApplicationView", {{"splash", QVariant::fromValue(_splash.get())}});
    if (!_window)
        return false;

    connect(&_context.injector.get<Dialogs>(), &Dialogs::toastRequested, window(), [this](const QString& text, int ms) {
        QMetaObject::invokeMethod(window(), "showToast", Q_ARG(QString, text), Q_ARG(int, ms));
    });
    connect(window(), &QQuickWindow::frameSwapped, this, &Dravlin::_onWindow_firstFrameHandler,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

QQuickWindow* Dravlin::window() const {
    return qobject_cast<QQuickWindow*>(_window.get());
}

ViewNavigator* Dravlin::navigator() const {
    return _window ? _window->property("navigator").value<ViewNavigator*>() : nullptr;
}

void Dravlin::_onWindow_firstFrameHandler() {
    _splash->initialize();
    _context.setNavigator(navigator());
    _context.startup();
    _splash->setApplicationReady();
}
