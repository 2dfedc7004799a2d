#include "framework/UncaughtErrors.h"
#include "launch/AppModule.h"
#include "launch/LaunchWindow.h"
#include "launch/QuitOnSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Without a login session, as on a minimal system, there is no runtime folder. Qt then makes one of its own in the
// temporary folder and warns at every start; this is the same folder, made quietly and private to the user.
void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    const QByteArray name = user ? QByteArray(user->pw_name) : QByteArray::number(geteuid());
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
    struct stat status {};
    if (mkdir(folder.constData(), S_IRWXU) == 0 ||
        (lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & 0777) == S_IRWXU))
        qputenv("XDG_RUNTIME_DIR", folder);
}

} // namespace

int main(int argc, char* argv[]) {
    // The environment is set here and nowhere else, before any thread can read it: glibc's setenv is not safe beside
    // a getenv on another thread, and the web engine's threads read it. The media back end that Qt would pick on Linux
    // depends on plug-ins that a desktop need not have.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    provideRuntimeFolder();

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
