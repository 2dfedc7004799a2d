#include "bench/Measure.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

/// The time until a program of launch/ says that it is ready. Adds the most memory that it had by then to `peaks`.
double launch(const QString& program, QList<double>& peaks) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double time = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        require(process.waitForReadyRead(), "launch " + program);
    });
    peaks << megabytesOf(process.processId(), "VmHWM");
    process.kill();
    process.waitForFinished();
    return time;
}

} // namespace

TEST(LaunchBench, ToTheLoginScreen) {
    Comparison memory;
    const Comparison time = compare(
        21, [&] { return launch("bench_launch_app", memory.work); },
        [&] { return launch("bench_launch_empty", memory.baseline); });
    report("Launch to the login screen / an empty window", time, 3);
    report("Memory at the login screen / an empty window", memory, 2, "MB");
}
