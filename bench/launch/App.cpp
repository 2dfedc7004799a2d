// The app on its real device services. It prints a line once the splash has been drawn, and another once the login
// screen has been built behind it.

#include "app/BuildSettings.h"
#include "app/Dravlin.h"
#include "views/navigation/ViewNavigator.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QTextStream>

int main(int argc, char* argv[]) {
    Dravlin::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/images/logo.svg"));

    Dravlin dravlin(buildSettings());
    if (!dravlin.show())
        return EXIT_FAILURE;
    // Said on the thread that draws, as the frame goes out, whatever the app's own thread is busy with by then.
    QObject::connect(
        dravlin.window(), &QQuickWindow::frameSwapped, &dravlin, [] { QTextStream(stdout) << "splash" << Qt::endl; },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    // The navigator says this at the end of every change of screen.
    QObject::connect(dravlin.navigator(), &ViewNavigator::busyChanged, &dravlin, [&dravlin] {
        if (dravlin.navigator()->views().endsWith("LoginView"))
            QTextStream(stdout) << "ready" << Qt::endl;
    });
    return QGuiApplication::exec();
}
