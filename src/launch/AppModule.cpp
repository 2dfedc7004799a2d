#include "launch/AppModule.h"

#include <QCoreApplication>
#include <QLibrary>

std::unique_ptr<QObject> startApp(QQuickWindow& window) {
    // Never unloaded: the app's types stay registered with Qt until the process ends.
    QLibrary module(QCoreApplication::applicationDirPath() + "/" DRAVLIN_APP_MODULE);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load()) {
        qWarning("The app cannot be loaded: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    // Halves of two builds need not fit together: a type or a call may have changed between them.
    const auto build = reinterpret_cast<BuildOfApp>(module.resolve("dravlinBuild"));
    if (!build || qstrcmp(build(), DRAVLIN_BUILD_ID) != 0) {
        qWarning("The app cannot be loaded: %s is of another build of the app than this program",
                 qPrintable(module.fileName()));
        return nullptr;
    }
    const auto start = reinterpret_cast<StartApp>(module.resolve("dravlinStart"));
    if (!start) {
        qWarning("The app cannot be loaded: %s has no entry point", qPrintable(module.fileName()));
        return nullptr;
    }
    std::unique_ptr<QObject> app(start(&window));
    if (!app)
        qWarning("The app could not be shown");
    return app;
}
