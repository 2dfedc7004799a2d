// The entry of the module that holds the app, which the launcher calls once its window has been drawn, and its build.

#include "app/BuildSettings.h"
#include "app/Dravlin.h"
#include "launch/AppModule.h"

extern "C" Q_DECL_EXPORT QObject* dravlinStart(QQuickWindow* window) {
    auto dravlin = std::make_unique<Dravlin>(buildSettings());
    return dravlin->show(*window) ? dravlin.release() : nullptr;
}

// The program's half of the build checks it against its own before it calls the entry.
extern "C" Q_DECL_EXPORT const char* dravlinBuild() {
    return DRAVLIN_BUILD_ID;
}

static_assert(std::is_same_v<decltype(&dravlinStart), StartApp>);
static_assert(std::is_same_v<decltype(&dravlinBuild), BuildOfApp>);
