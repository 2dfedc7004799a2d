// The one function of the module that holds the app, which the launcher calls once its window has been drawn.

#include "app/BuildSettings.h"
#include "app/Dravlin.h"
#include "launch/AppModule.h"

extern "C" Q_DECL_EXPORT QObject* dravlinStart(QQuickWindow* window) {
    auto dravlin = std::make_unique<Dravlin>(buildSettings());
    return dravlin->show(*window) ? dravlin.release() : nullptr;
}

static_assert(std::is_same_v<decltype(&dravlinStart), StartApp>);
