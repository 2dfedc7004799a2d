/*
 * Shows the summary of a visit in its different states, and the team and training screens reached
 * from it. openVisit selects a visit and returns to the summary, so a test can move on to another
 * visit from wherever it stands. Some states are made by changing the returned visit directly or
 * by working it with PlanogramWork, others by making the portal fail or wait.
 */
#include "models/ApplicationStateModel.h"
#include "models/SelectedScheduleModel.h"
#include "shots/ShotTest.h"
#include "support/PlanogramWork.h"
#include "support/WebSteps.h"
#include "support/pages/SummaryPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

class SummaryShots : public ShotTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    SchedulePtr openVisit(const QString& name) {
        SchedulePtr visit = selectVisit(name);
        get<ApplicationStateModel>().popAll(ViewTitles::SUMMARY_VIEW);
        return visit;
    }

    SummaryPage summary{*this};
};

} // namespace

TEST_F(SummaryShots, Tabs) {
    const SchedulePtr visit = openVisit("steps");
    shot("Summary-Details");
    // Set on the visit itself, so the step counts as done without walking its screen. It comes
    // after the first shot and before the steps are shown.
    visit->precallComplete = true;
    summary.showWorkOrder();
    shot("Summary-Steps");

    visit->shipPopKitComplete = visit->ivrComplete = true;
    PlanogramWork(app->context().injector).workVisit(visit, Stage::SignoffSkipped);
    summary.showTasks();
    summary.toggleSkipPayroll();
    shot("Summary-Unsigned");

    openVisit("questions");
    summary.showTasks();
    shot("Summary-Tasks");
    openScreen(ViewTitles::REVIEW_VIEW);
    shot("Review");
}

TEST_F(SummaryShots, OtherVisits) {
    // Selects the listed visit through the model and sets the fault before the summary opens, so
    // the request for its details fails and the error can be shot.
    get<SelectedScheduleModel>().setSelectedSchedule(listedVisit("quick"));
    portal.fail(ServiceConfigUtil::ACTION_SCHEDULES_DETAILS, portal::Fault::DropBefore);
    openScreen(ViewTitles::SUMMARY_VIEW);
    item("errorLabel");
    shot("Summary-Failed");

    openVisit("completed");
    shot("Summary-Completed");
    openVisit("not-lead");
    shot("Summary-NotLead");
    openVisit("online");
    summary.showWorkOrder();
    // The text is not used; reading it makes sure the page can be read before the shot.
    pageText(item("viewport"));
    shot("Summary-PortalPage");
}

TEST_F(SummaryShots, TeamAndTraining) {
    const SchedulePtr visit = openVisit("steps");
    tap("teamGroup");
    shot("TeamList");
    tapText("Mateo");
    shot("Team");

    openVisit("steps");
    tap("materialsGroup");
    tapText("Taking Good Photos");
    pageText(item("viewport"));
    shot("Doc");
    tap("homeButton");
    shot("TrainingMaterialsList");
    // Keeps the download from ending, so the shot catches the list while the document is still on
    // its way.
    portal.hold(portal::DOWNLOAD);
    tapText("Kit Parts List");
    shot("TrainingMaterialsList-Downloading");
    openScreen(ViewTitles::TRAINING_MATERIALS_VIEW, visit->details->trainingDocs.first());
    shot("TrainingMaterials");
}
