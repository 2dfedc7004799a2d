#pragma once

#include <QList>
#include <QString>

#include <functional>

/// The samples of some work and of what it is held against.
struct Comparison {
    QList<double> work;
    QList<double> baseline;
};

/// Does a thing once, with whatever it has to prepare, and gives the figure for the part that counts.
using Sampler = std::function<double()>;

/// Samples the two by turns, so that a busy machine slows both alike. A first round, which warms up, is not kept.
Comparison compare(int rounds, const Sampler& work, const Sampler& baseline);

double millisecondsOf(const std::function<void()>& work);
/// A line of the process's status: "VmRSS" is what it has in memory now, "VmHWM" the most that it ever had.
double megabytesOf(qint64 processId, const QByteArray& field);
double median(QList<double> samples);

/// Prints the ratio of the two medians beside its limit, and "ok" or "over".
void report(const QString& name, const Comparison& samples, double limit, const char* unit = "ms");

/// Prints the median of the samples, with their least and greatest, and no limit.
void reportFigure(const QString& name, const QList<double>& samples, const char* unit = "ms");

/// Ends the benchmark unless a step did its work: the time that it took to fail means nothing.
void require(bool done, const QString& step);
