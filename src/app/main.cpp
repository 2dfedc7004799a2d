#include "app/BuildSettings.h"
#include "app/Dravlin.h"
#include "framework/UncaughtErrors.h"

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
    Dravlin::prepareProcess();
    const Application application(argc, argv);
    Application::setWindowIcon(QIcon(":/images/logo.svg"));
    Application::setDesktopFileName("dravlin");

    Dravlin dravlin(buildSettings());
    return dravlin.show() ? Application::exec() : EXIT_FAILURE;
}
