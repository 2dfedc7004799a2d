#pragma once

#include "support/DeviceTest.h"
#include "support/pages/EntryPages.h"
#include "support/pages/PayrollPage.h"
#include "support/pages/PlanogramPages.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SignoffPage.h"
#include "support/pages/SummaryPage.h"

/// A rep's day, by taps alone, from the login screen to what the portal ends up holding.
class JourneyTest : public DeviceTest {
protected:
    using Fields = QMap<QString, QString>;

    /// Launches the app, signs the demo rep in and opens the schedule list.
    void startDay();
    /// Ends the app wherever it stands, and starts the day again on the same device.
    void restart() { startDay(); }

    /// From the schedule list to the summary of the visit with that name in the stand-in portal's README.
    void openVisit(const QString& name);
    /// From the summary to a planogram's menu.
    void openPlanogram(const QString& name);
    void returnToSummary();

    /// From the summary and back to it. The minutes go by the members' names.
    void confirmPayroll(const QMap<QString, int>& minutes, const QString& comments = {});
    /// From the summary to the schedule list. Gives the message with the confirmation number.
    QString uploadVisit();

    /// The pairs of the one request of this action that the portal acted on. Any other number of them ends the test.
    Fields acceptedOnce(const QString& action) const;

    EntryPages entry{*this};
    ScheduleListPage schedules{*this};
    SummaryPage summary{*this};
    PlanogramPages planogram{*this};
    PayrollPage payroll{*this};
    SignoffPage signoff{*this};
};
