/*
 * Holds the stretches that several journeys share, from signing in to uploading a visit. Each
 * helper waits for the page it starts from or ends on, so calls can follow one another without
 * pauses in the tests.
 */
#include "journeys/JourneyTest.h"

#include <stdexcept>

void JourneyTest::startDay() {
    launch();
    entry.signIn(portal.demoRep());
    entry.openFromMenu("Schedules");
    schedules.waitUntilIdle();
}

void JourneyTest::openVisit(const QString& name) {
    schedules.waitUntilIdle();
    schedules.tapVisit(listedVisit(name));
    waitForView("SummaryView");
    item("workorderTab");
    // The summary appears while documents are still loading, so the visit counts as open when the
    // indicator has gone.
    waitFor("the visit's documents", [this] { return !isShown("busyIndicator"); });
}

void JourneyTest::openPlanogram(const QString& name) {
    summary.openStep("Planograms");
    waitForView("PlanogramListView");
    planogram.openPlanogram(name);
}

void JourneyTest::returnToSummary() {
    waitForView("PlanogramView");
    tap("returnButton");
    waitForView("SummaryView");
}

void JourneyTest::confirmPayroll(const QMap<QString, int>& minutes, const QString& comments) {
    summary.openStep("Payroll");
    waitForView("PayrollView");
    for (const QString& member : minutes.keys())
        payroll.allocate(member, minutes[member]);
    payroll.acceptAndConfirm(comments);
    waitForView("SummaryView");
}

QString JourneyTest::uploadVisit() {
    summary.complete();
    // Kept before waiting for the schedule list, so the caller can still check it afterwards.
    const QString message = signoff.finishUpload();
    schedules.waitUntilIdle();
    return message;
}

JourneyTest::Fields JourneyTest::acceptedOnce(const QString& action) const {
    const QList<portal::Request> requests = portal.accepted(action);
    // Throwing ends the test at once; GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    if (requests.size() != 1)
        throw std::runtime_error(QString("The portal took %1 %2 times").arg(action).arg(requests.size()).toStdString());
    return requests.first().fields();
}
