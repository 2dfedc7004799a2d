#include "framework/UncaughtErrors.h"
#include "launch/AppModule.h"
#include "launch/LaunchWindow.h"
#include "launch/QuitOnSignals.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>

namespace {

class Application : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = true;
        stopUncaughtErrors([&] { handled = QGuiApplication::notify(receiver, event); });
        return handled;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // The environment is set here and nowhere else, before any thread can read it: glibc's setenv is not safe beside
    // a getenv on another thread, and the web engine's threads read it. The media back end that Qt would pick on Linux
    // depends on plug-ins that a desktop need not have.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    LaunchWindow::prepareProcess();
    const Application application(argc, argv);
    Application::setWindowIcon(QIcon(":/images/logo.svg"));
    Application::setDesktopFileName("dravlin");
    const QuitOnSignals quitOnSignals;

    // The app itself is loaded once the splash is on screen.
    LaunchWindow window;
    std::unique_ptr<QObject> dravlin;
    const bool opened = window.open([&dravlin](QQuickWindow& shown) {
        dravlin = startApp(shown);
        if (!dravlin)
            QCoreApplication::exit(EXIT_FAILURE);
    });
    return opened ? Application::exec() : EXIT_FAILURE;
}
