#include "platform/Camera.h"

#include "support/Testing.h"

#include <QScopeGuard>

// The web engine's threads read the environment while the first screens open, and a change beside a read can crash
// the process: what the camera needs is set before any thread starts, not when the camera is made.
TEST(CameraTest, MakingTheCameraLeavesTheEnvironmentAlone) {
    const QByteArray before = qgetenv("QT_MEDIA_BACKEND");
    const auto restore = qScopeGuard([&] { qputenv("QT_MEDIA_BACKEND", before); });
    qunsetenv("QT_MEDIA_BACKEND");

    const SystemCamera camera;
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) << qgetenv("QT_MEDIA_BACKEND").toStdString();
}
