#include "launch/LaunchWindow.h"
#include "support/Sandbox.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Leaves the output to the table's rows, unless something goes wrong.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            std::cerr << result << '\n';
    }
};

} // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);

    const Sandbox sandbox;
    // With this set, Qt also passes over the QML that was compiled ahead of time.
    qunsetenv("QML_DISABLE_DISK_CACHE");
    LaunchWindow::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
