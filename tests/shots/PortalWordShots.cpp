#include "shots/PortalWords.h"
#include "shots/ShotTest.h"
#include "support/FinishedVisit.h"
#include "support/Pictures.h"
#include "support/PlanogramScreenTest.h"
#include "support/pages/EntryPages.h"
#include "support/pages/FormPages.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SignoffPage.h"
#include "support/pages/SummaryPage.h"
#include "vos/FormVO.h"

namespace {

class PortalWordShots : public PlanogramScreenTest<ShotTest> {
protected:
    EntryPages entry{*this};
    ScheduleListPage list{*this};
    SummaryPage summary{*this};
    FormPages forms{*this};
};

} // namespace

// Every shot of this walk also looks for the portal's words shown outside the rule, and for the app's set apart.
TEST_F(PortalWordShots, TheScreensOfAVisit) {
    markPortalWords({"Scheduled - 200000", "Open"});
    launch();
    signIn();
    shot("PortalWords-MainMenu");
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    shot("PortalWords-ScheduleList");

    list.tapVisit(listedVisit("forms"));
    waitForView("SummaryView");
    item("workorderTab");
    shot("PortalWords-Details");
    summary.showTasks();
    shot("PortalWords-Tasks");
    summary.showWorkOrder();
    shot("PortalWords-Steps");
    summary.openStep("Planograms");
    waitForView("PlanogramListView");
    shot("PortalWords-Planograms");

    const SchedulePtr visit = listedVisit("forms");
    planogram = visit->details->planograms.constFirst();
    pages.openPlanogram(planogram->planoDescription);
    shot("PortalWords-Planogram");
    forms.jumpToForm(FormVO::SCAN_SCREEN_LABEL);
    forms.typeScans({"471230010105"});
    forms.takeScanFormPhoto(markedPicture({640, 480}));
    tap("acceptButton");
    waitForView("ConfirmFormView");
    shot("PortalWords-ConfirmForm");

    workTo(Stage::FormsDone);
    pages.openQuestions();
    shot("PortalWords-Question");

    finishSelectedVisit(app->context().injector, Stage::SignedOff);
    openScreen(ViewTitles::UPLOADING_VIEW);
    SignoffPage(*this).waitForUpload();
    visit->workorderConfirmation = PortalWords::marked("4821337");
    tap("completeButton");
    waitForView("UploadCompleteView");
    shot("PortalWords-UploadComplete");
}
