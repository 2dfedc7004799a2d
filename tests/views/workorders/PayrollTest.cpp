#include "models/ApplicationStateModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "support/pages/PayrollPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

/// A team of three with 20 minutes to share.
class PayrollTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        signIn();
        visit = selectVisit("steps");
        PlanogramWork(app->context().injector).workVisit(visit, Stage::SignedOff);
    }

    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }

    portal::Request upload() {
        auto& model = get<SelectedScheduleModel>();
        model.submitPayroll();
        waitFor("the portal", [&] { return !model.loading(); });
        return portal.last(ServiceConfigUtil::ACTION_CONFIRM_PAYROLL);
    }

    SchedulePtr visit;
    PayrollPage page{*this};
};

} // namespace

TEST_F(PayrollTest, OnlyAnExactAllocationIsAcceptedAndItOutlastsARestart) {
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    EXPECT_EQ(textOf("totalTimeLabel"), "20min Left To Allocation");
    EXPECT_FALSE(isShown("spinnerContainer"));
    EXPECT_FALSE(isEnabled("acceptButton"));

    page.allocate("Dana Whitlock", 15);
    tap("calcDtmCheckbox");
    page.allocate("Mateo", 8);
    EXPECT_TRUE(item("calcDtmCheckbox")->property("checked").toBool());
    EXPECT_EQ(textOf("totalTimeLabel"), "3min Overallocated");
    EXPECT_FALSE(isEnabled("acceptButton"));
    page.allocate("Mateo", 5);
    EXPECT_EQ(textOf("totalTimeLabel"), "Time Allocated");

    page.accept();
    EXPECT_THAT(textsOf("detailLabel"),
                ElementsAre("-1min - Priya Raman", "5min - Mateo Ibáñez", "15min - Dana Whitlock"));
    tap("noButton");
    EXPECT_THAT(textsOf("messageDisplay"), ElementsAre("Total Time: 15", "Total Time: 5", "No Time Selected"));
    page.acceptAndConfirm("Two ladders ");
    EXPECT_THAT(titles(), ElementsAre("Summary"));

    launch();
    signIn();
    EXPECT_TRUE(selectVisit("steps")->summary->readyForUpload());
    const portal::Request sent = upload();
    EXPECT_EQ(sent.value("payroll_entry_comment"), "Two ladders ");
    EXPECT_EQ(sent.value("recordcount"), "2");
    EXPECT_EQ(sent.value("actual_minutes1") + sent.value("calculate_dtm_y_n1"), "15N");
    EXPECT_EQ(sent.value("actual_minutes2") + sent.value("calculate_dtm_y_n2"), "5Y");
}

TEST_F(PayrollTest, NextGoesRoundTheTeamAndResetsMinutesAboveATotalThatHasDropped) {
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    page.allocate("Dana Whitlock", 15);
    tap("homeButton");
    visit->details->planograms.first()->selectedTotalTeamMinutes = -1;

    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    EXPECT_EQ(textOf("totalTimeLabel"), "5min Overallocated");
    for (const int expected : {0, 1, 2, 0}) {
        tap("nextButton");
        EXPECT_EQ(item("list")->property("selectedIndex"), expected);
    }
    EXPECT_THAT(textsOf("messageDisplay"), testing::Each("Total Time: 0"));
    EXPECT_EQ(textOf("totalTimeLabel"), "10min Left To Allocation");
}

TEST_F(PayrollTest, APayrollThatCannotBeStoredSaysSoAndKeepsWhatWasEntered) {
    openScreen(ViewTitles::WO_PAYROLL_VIEW, PayrollViewData{ViewTitles::SIGNOFF_STORE_SUMMARY_VIEW});
    page.allocate("Priya", 20);
    {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "schedules");
        page.acceptAndConfirm("Worked alone");
    }
    EXPECT_TRUE(textOf("errorLabel").contains("could not be stored"));
    EXPECT_FALSE(visit->payrollComplete);

    openScreen(ViewTitles::CONFIRM_CLEAR_DATA_VIEW);
    tap("reqestExtensionButton");
    EXPECT_EQ(textOf("textAreaInput"), "Worked alone");
    tap("yesButton");
    EXPECT_THAT(titles(), ElementsAre("Signoff Store Summary"));
    EXPECT_EQ(upload().value("actual_minutes1"), "20");
}

TEST_F(PayrollTest, ChangesThatWereNotConfirmedAreNotSent) {
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    page.allocate("Dana Whitlock", 20);
    page.acceptAndConfirm();

    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    page.allocate("Dana Whitlock", 3);
    tap("homeButton");
    EXPECT_EQ(upload().value("actual_minutes1"), "20");
}

TEST_F(PayrollTest, WithoutAVisitNothingCanBeConfirmed) {
    get<SelectedScheduleModel>().clearData();
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    EXPECT_FALSE(isEnabled("nextButton"));
    EXPECT_FALSE(isEnabled("acceptButton"));
    openScreen(ViewTitles::CONFIRM_PAYROLL_VIEW);
    type("textAreaInput", "x");
    EXPECT_FALSE(isEnabled("yesButton"));
}
