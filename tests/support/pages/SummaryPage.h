#pragma once

#include "support/ScreenTest.h"

/// Drives the summary's tabs and its step menu by taps.
class SummaryPage {
public:
    explicit SummaryPage(ScreenTest& test) : _test(test) {}

    /// Moves straight to the selected visit's summary, and waits for its details.
    void open();

    void showDetails() { _test.tap("detailsTab"); }
    void showTasks() { _test.tap("tasksTab"); }
    void showWorkOrder() { _test.tap("workorderTab"); }

    /// Taps a row of the step menu, as in "Planograms".
    void openStep(const QString& label);
    /// Ticks the box, or unticks it.
    void toggleSkipPayroll();
    void complete();

    /// The step menu, a row as in "Precall: Precall Incomplete (open, x)".
    QStringList steps();

private:
    ScreenTest& _test;
};
