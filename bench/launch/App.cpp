// The app on its real device services. It prints a line once the login screen has been built behind the splash.

#include "app/BuildSettings.h"
#include "app/Dravlin.h"
#include "views/navigation/ViewNavigator.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

int main(int argc, char* argv[]) {
    Dravlin::prepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/images/logo.svg"));

    Dravlin dravlin(buildSettings());
    if (!dravlin.show())
        return EXIT_FAILURE;
    // The navigator says this at the end of every change of screen.
    QObject::connect(dravlin.navigator(), &ViewNavigator::busyChanged, &dravlin, [&dravlin] {
        if (dravlin.navigator()->views().endsWith("LoginView"))
            QTextStream(stdout) << "ready" << Qt::endl;
    });
    return QGuiApplication::exec();
}
