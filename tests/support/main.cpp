/*
 * Starts the test run, with the sandbox's environment in place before the Qt application is made.
 */
#include "launch/LaunchWindow.h"
#include "support/Sandbox.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    LaunchWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
