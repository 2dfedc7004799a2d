#include "bench/Measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

/// The times from the start of a program of launch/ until it prints each of `lines`, which it prints in that order.
/// Adds the most memory that it had by the last of them to `peaks`.
QList<double> launch(const QString& program, const QByteArrayList& lines, QList<double>& peaks) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QList<double> times;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
    while (times.size() < lines.size()) {
        require(process.waitForReadyRead(), "launch " + program);
        while (times.size() < lines.size() && process.canReadLine()) {
            if (process.readLine().trimmed() == lines.at(times.size()))
                times << double(timer.nsecsElapsed()) / 1e6;
        }
    }
    peaks << megabytesOf(process.processId(), "VmHWM");
    process.kill();
    process.waitForFinished();
    return times;
}

} // namespace

TEST(LaunchBench, ToTheSplashAndTheLoginScreen) {
    Comparison memory;
    QList<double> loginReady;
    const Comparison time = compare(
        21,
        [&] {
            const QList<double> times = launch("bench_launch_app", {"splash", "ready"}, memory.work);
            loginReady << times.at(1);
            return times.at(0);
        },
        [&] { return launch("bench_launch_empty", {"ready"}, memory.baseline).at(0); });
    // The first round warmed up, and is not kept.
    loginReady.removeFirst();
    report("Tap to the splash's first frame / an empty window's", time, 1.5);
    reportFigure("The login screen ready behind the splash", loginReady);
    report("Memory at the login screen / an empty window", memory, 2, "MB");
}
