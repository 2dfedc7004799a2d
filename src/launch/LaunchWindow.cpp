#include "launch/LaunchWindow.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(Dravlin_LaunchPlugin)

namespace {

void loadFonts() {
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
    QGuiApplication::setFont(QFont("Roboto"));
}

} // namespace

void LaunchWindow::prepareProcess() {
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

LaunchWindow::LaunchWindow() {
    _engine.addImportPath("qrc:/qt/qml");
}

LaunchWindow::~LaunchWindow() = default;

bool LaunchWindow::open(const std::function<void(QQuickWindow&)>& whenDrawn) {
    QQmlComponent component(&_engine, QUrl("qrc:/qt/qml/Dravlin/Launch/MainWindow.qml"));
    _window.reset(qobject_cast<QQuickWindow*>(component.isReady() ? component.create() : nullptr));
    if (!_window) {
        qWarning("%s", qPrintable(component.errorString()));
        return false;
    }
    connect(
        _window.get(), &QQuickWindow::frameSwapped, this, [this, whenDrawn] { _onWindow_firstFrameHandler(whenDrawn); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

void LaunchWindow::_onWindow_firstFrameHandler(const std::function<void(QQuickWindow&)>& whenDrawn) {
    // Adding a font first reads every font of the system, which would hold up the first frame by a fifth.
    static std::once_flag fontsLoaded;
    std::call_once(fontsLoaded, loadFonts);
    _window->setProperty("fontsLoaded", true);
    whenDrawn(*_window);
}
