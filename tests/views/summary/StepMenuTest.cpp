/*
 * Checks the work order menu of a visit: which steps are open, what each waits for, and when the
 * visit can be completed. Each step is opened from the menu, its work is done directly on the
 * models, and the menu is read again after the return. The state lies in the shared visit, in its
 * planograms and in the database, so the tests also cover a restart and a failed write. Completing
 * needs signed planograms together with a payroll that is either confirmed or skipped.
 */
#include "SummaryFixture.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "vos/PlanogramVO.h"
#include "vos/TeamMemberVO.h"

namespace {

class StepMenuTest : public SummaryFixture {
protected:
    // Run this before take(), since the work passed there changes the visit that is set here.
    void openMenu(const QString& name) {
        visit = selectVisit(name);
        summary.open();
        summary.showWorkOrder();
    }

    /// Takes a step, does its work behind the screen's back, and returns.
    void take(const QString& label, const QString& title, const std::function<void()>& work) {
        // The title is checked before the work is done, so a step that leads to the wrong screen
        // is caught here and not in a later list. Popping back shows the menu with the new state.
        summary.openStep(label);
        EXPECT_EQ(currentTitle(), title);
        work();
        popAllToSummary();
    }

    // Built anew from the running app's injector at each call, so nothing is carried over a
    // restart.
    PlanogramWork work() { return PlanogramWork(app->context().injector); }

    SchedulePtr visit;
};

} // namespace

TEST_F(StepMenuTest, EachStepOpensWhenThoseBeforeItAreDone) {
    openMenu("steps");
    EXPECT_EQ(textOf("projectIdLabel"), "7004");
    // An entry reads as the step, its text, whether it can be opened, and its icon. At the start
    // only the first step is open, and the others all name it as what they wait for.
    EXPECT_THAT(summary.steps(),
                ElementsAre("Precall: Precall Incomplete (open, x)", "Components: Waiting For Precall (shut, x)",
                            "IVR Checkin From Store: Waiting For Precall (shut, x)",
                            "Planograms: Waiting For Precall (shut, x)", "Payroll: Waiting For Precall (shut, x)"));

    take("Precall", ViewTitles::PRECALL_VIEW, [&] { visit->precallComplete = true; });
    // A finished step does not always shut: Precall and Components do, while the checkin and the
    // planograms can still be opened once they are done.
    EXPECT_THAT(summary.steps(),
                ElementsAre("Precall: Precall Complete (shut, accept)", "Components: Components Incomplete (open, x)",
                            "IVR Checkin From Store: Waiting For Components (shut, x)",
                            "Planograms: Waiting For Components Confirmation (shut, x)",
                            "Payroll: Waiting For Components Confirmation (shut, x)"));

    take("Components", ViewTitles::COMPONENTS_VIEW, [&] { visit->shipPopKitComplete = true; });
    EXPECT_THAT(summary.steps().mid(1), ElementsAre("Components: Components Complete (shut, accept)",
                                                    "IVR Checkin From Store: Checkin From Store Incomplete (open, x)",
                                                    "Planograms: Waiting For Checkin From Store (shut, x)",
                                                    "Payroll: Waiting For Checkin From Store (shut, x)"));

    take("IVR Checkin From Store", ViewTitles::IVR_VIEW, [&] { visit->ivrComplete = true; });
    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] {
        // One planogram is signed off and the other has only its questions done, which counts as
        // 1/2 and keeps the payroll shut.
        work().work(visit->details->planograms[0], Stage::SignedOff);
        work().work(visit->details->planograms[1], Stage::QuestionsDone);
    });
    EXPECT_THAT(summary.steps().mid(2),
                ElementsAre("IVR Checkin From Store: Checkin From Store Complete (open, accept)",
                            "Planograms: 1/2 Complete (open, x)", "Payroll: Waiting For Workorders (shut, x)"));
    EXPECT_FALSE(isEnabled("skipPayroll"));

    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] { work().workVisit(visit, Stage::SignedOff); });
    EXPECT_THAT(summary.steps().mid(3),
                ElementsAre("Planograms: All Complete (open, accept)", "Payroll: Ready For Payroll (open, x)"));
    EXPECT_FALSE(isEnabled("completeButton"));

    take("Payroll", ViewTitles::WO_PAYROLL_VIEW, [&] {
        // The visit has two planograms worked for MINUTES each, so the payroll must account for
        // twice that; the single planogram of "quick" needs it once.
        visit->details->teamMembers.constFirst()->timeWorked = 2 * PlanogramWork::MINUTES;
        EXPECT_TRUE(get<SelectedScheduleModel>().confirmPayroll(""));
    });
    EXPECT_THAT(summary.steps().mid(3),
                ElementsAre("Planograms: All Complete (open, accept)", "Payroll: Complete (shut, accept)"));
    EXPECT_FALSE(isEnabled("skipPayroll"));
    summary.complete();
    EXPECT_EQ(currentTitle(), ViewTitles::UPLOADING_VIEW);
}

TEST_F(StepMenuTest, APayrollWhoseMinutesASignoffChangedSinceIsOfferedAgain) {
    openMenu("quick");
    const PlanogramPtr planogram = visit->details->planograms.constFirst();
    auto& planograms = get<SelectedPlanogramModel>();
    // A planogram may have no signoff dates, and constFirst() must not be called on an empty list.
    const auto date =
        planogram->signoffDates.isEmpty() ? std::nullopt : std::optional(planogram->signoffDates.constFirst());
    const auto confirmPayroll = [&](int minutes) {
        take("Payroll", ViewTitles::WO_PAYROLL_VIEW, [&] {
            visit->details->teamMembers.constFirst()->timeWorked = minutes;
            EXPECT_TRUE(get<SelectedScheduleModel>().confirmPayroll(""));
        });
        EXPECT_EQ(summary.steps().last(), "Payroll: Complete (shut, accept)");
        EXPECT_TRUE(visit->summary->payrollComplete);
    };
    // Checks the menu, the stored summary flag and the complete button together, since a payroll
    // that is out of date must count as open in all three.
    const auto expectOfferedAgain = [&](const char* after) {
        EXPECT_EQ(summary.steps().last(), "Payroll: Ready For Payroll (open, x)") << after;
        EXPECT_FALSE(visit->summary->payrollComplete) << after;
        EXPECT_FALSE(isEnabled("completeButton")) << after;
    };

    // A skipped signoff is enough to open the payroll, though not to complete the visit.
    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] { work().workVisit(visit, Stage::SignoffSkipped); });
    confirmPayroll(PlanogramWork::MINUTES);

    // A skipped signoff leaves the questions open, and a new pass asks for the minutes again.
    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] {
        ASSERT_TRUE(planograms.setSelectedPlanogram(planogram));
        work().walkToTheEnd(planograms, true);
        // The confirmed payroll covered MINUTES, but the planogram now stands at 12, so the
        // confirmation no longer holds. The signoff below does the same again, from 12 to 25.
        ASSERT_TRUE(planograms.skipSignoff(date, 12));
        ASSERT_TRUE(get<SelectedScheduleModel>().saveSchedule(visit));
    });
    expectOfferedAgain("a new pass");
    confirmPayroll(12);

    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] {
        ASSERT_TRUE(planograms.setSelectedPlanogram(planogram));
        ASSERT_TRUE(planograms.signoff(PlanogramWork::managerSignoff(*planogram), date, 25));
        ASSERT_TRUE(get<SelectedScheduleModel>().saveSchedule(visit));
    });
    expectOfferedAgain("the signoff");

    // The stored rows say the same after a restart.
    launch();
    signIn();
    // Replaces visit with the one read after the restart. The planogram and the model fetched at
    // the top come from before it and are not used below.
    openMenu("quick");
    expectOfferedAgain("a restart");
    // 25 are the minutes of the last signoff. With them confirmed and the planogram signed, the
    // visit can at last be completed.
    confirmPayroll(25);
    EXPECT_TRUE(isEnabled("completeButton"));
}

TEST_F(StepMenuTest, SkippingThePayrollCannotUploadAnUnsignedVisit) {
    openMenu("quick");
    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] { work().workVisit(visit, Stage::SignoffSkipped); });
    summary.toggleSkipPayroll();
    EXPECT_TRUE(visit->payrollSkipped);
    // The skip itself is accepted, but it stands in for the payroll only, so the hint names the
    // signoff that is still needed.
    EXPECT_FALSE(isEnabled("completeButton"));
    EXPECT_TRUE(isShown("signoffHint"));

    take("Planograms", ViewTitles::PLANOGRAMS_LIST_VIEW, [&] { work().workVisit(visit, Stage::SignedOff); });
    // The choice to skip outlasts the work on the planograms, and completing opens without another
    // tap.
    EXPECT_TRUE(item("skipPayroll")->property("checked").toBool());
    EXPECT_TRUE(isEnabled("completeButton"));
    EXPECT_FALSE(isShown("signoffHint"));

    summary.toggleSkipPayroll();
    EXPECT_FALSE(isEnabled("completeButton"));
    // The query has no WHERE clause, so the match also requires that exactly one schedule is
    // stored.
    EXPECT_THAT(runSql(get<DatabaseConnection>(), "SELECT payrollSkipped FROM schedules"), ElementsAre("0"));
}

TEST_F(StepMenuTest, ASkipThatWasNotStoredIsNotShownAsDone) {
    work().workVisit(selectVisit("quick"), Stage::SignedOff);
    openMenu("quick");
    {
        // The database stays read-only as long as this object lives. The braces end it before the
        // second attempt, which can then be stored.
        const auto fault = DatabaseFault::readOnly(get<DatabaseConnection>());
        summary.toggleSkipPayroll();
    }
    EXPECT_EQ(textOf("errorLabel"), SelectedScheduleModel::NOT_STORED_ERROR);
    // The box must show what was stored, not what was tapped, and an unstored skip must not open
    // completing.
    EXPECT_FALSE(item("skipPayroll")->property("checked").toBool());
    EXPECT_FALSE(isEnabled("completeButton"));

    // The same tap now succeeds, and that also removes the error of the first attempt.
    summary.toggleSkipPayroll();
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_TRUE(isEnabled("completeButton"));
}

TEST_F(StepMenuTest, ThePlanogramsOpenOnTheDayBeforeTheVisit) {
    openMenu("cards");
    EXPECT_THAT(summary.steps(),
                ElementsAre("Planograms: 0/1 Complete (open, x)", "Payroll: Waiting For Workorders (shut, x)"));

    // One day further ahead is enough to shut the planograms. The change is made in memory only,
    // so leaving the app and returning makes the menu work out its steps again.
    visit->currentSchedule = visit->currentSchedule.addDays(1);
    device.lifeCycle.leaveAndReturn();
    EXPECT_EQ(summary.steps().first(), "Planograms: Project is Future Dated (shut, x)");

    // With neither a date nor planograms there is nothing to count or compare: texts and icons are
    // empty, the planograms stay open and the payroll stays shut.
    visit->currentSchedule = {};
    visit->details->planograms.clear();
    pick("cards");
    EXPECT_THAT(summary.steps(), ElementsAre("Planograms:  (open, )", "Payroll:  (shut, )"));
}
