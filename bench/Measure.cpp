/*
 * Runs two pieces of work in turn, reduces their samples to medians and prints the ratio. A failed
 * step throws out of whatever is being sampled, so no figure is printed for it.
 */
#include "bench/Measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

Comparison compare(int rounds, const Sampler& work, const Sampler& baseline) {
    work();
    baseline();
    Comparison samples;
    for (int round = 0; round < rounds; ++round) {
        samples.work << work();
        samples.baseline << baseline();
    }
    return samples;
}

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double megabytesOf(qint64 processId, const QByteArray& field) {
    QFile file(QString("/proc/%1/status").arg(processId));
    require(file.open(QIODevice::ReadOnly), "read " + file.fileName());
    // The status reads as words such as "VmHWM: 204800 kB", so the figure is the word after the
    // field's name, here 204800 / 1024 = 200 MB.
    const QByteArrayList words = file.readAll().simplified().split(' ');
    const qsizetype place = words.indexOf(field + ':');
    require(place >= 0, "find " + field);
    return words.at(place + 1).toDouble() / 1024;
}

double median(QList<double> samples) {
    std::ranges::sort(samples);
    // With five samples both indices are 2, and with four they are 1 and 2, whose mean is taken.
    // An empty list has no median and must not be passed.
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

void report(const QString& name, const Comparison& samples, double limit, const char* unit) {
    const double work = median(samples.work);
    const double baseline = median(samples.baseline);
    const double ratio = work / baseline;
    std::printf("%-52s %8.3f / %8.3f %s = %5.2fx   limit %3gx   %s\n", qPrintable(name), work, baseline, unit, ratio,
                limit, ratio <= limit ? "ok" : "over");
}

void reportFigure(const QString& name, const QList<double>& samples, const char* unit) {
    // The samples must not be empty, since there would be no least or greatest.
    const auto [least, greatest] = std::ranges::minmax(samples);
    std::printf("%-52s %8.3f %s (%.3f to %.3f)   no limit\n", qPrintable(name), median(samples), unit, least, greatest);
}

void require(bool done, const QString& step) {
    if (!done)
        throw std::runtime_error("Could not " + step.toStdString());
}
