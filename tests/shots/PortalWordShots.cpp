/*
 * Walks the app's screens with marks in the portal's words, so that each shot checks how those
 * words are shown as well as the layout. Each test begins with signInToMarkedWords, which marks
 * the records, launches the app and signs in. After that the tests either tap through as the rep
 * would or bring a visit to a later stage with the work helpers and open the screen directly.
 * Names that carry marks are read back from the portal or the model when a test has to tap them.
 */
#include "models/ApplicationStateModel.h"
#include "shots/PortalWords.h"
#include "shots/ShotTest.h"
#include "support/FinishedVisit.h"
#include "support/Pictures.h"
#include "support/PlanogramScreenTest.h"
#include "support/PlanogramWork.h"
#include "support/pages/EntryPages.h"
#include "support/pages/FormPages.h"
#include "support/pages/PayrollPage.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SignoffPage.h"
#include "support/pages/SummaryPage.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/FormVO.h"

namespace {

class PortalWordShots : public PlanogramScreenTest<ShotTest> {
protected:
    EntryPages entry{*this};
    ScheduleListPage list{*this};
    SummaryPage summary{*this};
    FormPages forms{*this};

    /// Every visit's words and every rep's marked, and the demo rep signed in.
    void signInToMarkedWords() {
        // These words may be set apart without a mark. The check compares everything between the
        // isolates with the list, so "Open" passes, while "Open now" would be reported.
        markPortalWords({"Scheduled - 200000", "Completed - 350000", "Open", "Complete"});
        launch();
        signIn();
    }
};

} // namespace

// Every shot of this walk also looks for the portal's words shown outside the rule, and for the app's set apart.
TEST_F(PortalWordShots, TheScreensOfAVisit) {
    signInToMarkedWords();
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

    // The planogram comes from the visit's own details, because its description is needed to find
    // it in the list and a plain literal would lack any marks it carries.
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

    // Brings the visit that was tapped in the list up to a finished signoff, so the upload can run
    // without walking the remaining screens.
    finishSelectedVisit(app->context().injector, Stage::SignedOff);
    openScreen(ViewTitles::UPLOADING_VIEW);
    SignoffPage(*this).waitForUpload();
    // Marking a visit does not cover its confirmation number, so it is marked here by hand: "4",
    // both marks, then "821337". This comes after the upload has ended and before the tap that
    // opens the screen showing it.
    visit->workorderConfirmation = PortalWords::marked("4821337");
    tap("completeButton");
    waitForView("UploadCompleteView");
    shot("PortalWords-UploadComplete");
}

// A completed visit needs no work done first. Both the visit and its planogram are stored in the
// fixture's fields before the screens that show them are opened.
TEST_F(PortalWordShots, TheScreensOfACompletedVisit) {
    signInToMarkedWords();
    schedule = selectVisit("completed");
    state().popAll(ViewTitles::SUMMARY_VIEW);
    shot("PortalWords-Completed");
    planogram = schedule->details->planograms.constFirst();
    state().popAll(ViewTitles::PLANOGRAMS_LIST_VIEW);
    pages.openPlanogram(planogram->planoDescription);
    item("completeDateLabel");
    shot("PortalWords-CompletedPlanogram");
}

TEST_F(PortalWordShots, TheTeamAndThePayroll) {
    signInToMarkedWords();
    const SchedulePtr visit = selectVisit("steps");
    state().popAll(ViewTitles::SUMMARY_VIEW);
    tap("teamGroup");
    shot("PortalWords-TeamList");
    tapText("Mateo");
    shot("PortalWords-Team");

    PlanogramWork(app->context().injector).workVisit(visit, Stage::SignedOff);
    PayrollPage payroll(*this);
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    // The first entry spells out std::pair to give the list its element type; the braces after it
    // are converted to that type. The shares come to 9 + 6 + 5 = 20 minutes.
    for (const auto& [member, minutes] : {std::pair("Dana Whitlock", 9), {"Mateo", 6}, {"Priya", 5}})
        payroll.allocate(member, minutes);
    shot("PortalWords-Payroll");
    payroll.accept("Priya left early for another store.");
    shot("PortalWords-ConfirmPayroll");
}

TEST_F(PortalWordShots, TheMassSignoff) {
    signInToMarkedWords();
    // finishSelectedVisit takes no visit, so each one has to be selected first. Stopping at a
    // skipped signoff leaves them for the mass signoff that follows.
    for (const char* name : {"steps", "cards", "snacks"}) {
        selectVisit(name);
        finishSelectedVisit(app->context().injector, Stage::SignoffSkipped);
    }
    openScreen(ViewTitles::SIGNOFF_STORES_VIEW);
    shot("PortalWords-SignoffStores");
    // markVisit has changed the names of stores and projects, so the texts to tap are read from
    // the portal. Typing the plain names would leave out the two marks after the first letter.
    tapText(portal.visit("cards").store.name);
    waitForView("SchedulesView");
    tapText(portal.visit("cards").project.name);
    tapText(portal.visit("snacks").project.name);
    shot("PortalWords-SelectSchedules");
    tap("continueButton");
    shot("PortalWords-SignoffStoreSummary");
    tap("signoffButton");
    waitForView("MassSignoffView");
    shot("PortalWords-MassSignoff");
}

TEST_F(PortalWordShots, TheChecklistTheItemListsAndTheLogs) {
    signInToMarkedWords();
    openScreen(ViewTitles::CHECKLIST_VIEW);
    tapText("Task A");
    choose("calloutButton", "Complete");
    type("notes", "The fixture has not arrived");
    shot("PortalWords-Checklist");
    openScreen(ViewTitles::PICK_LIST_VIEW);
    shot("PortalWords-PickList");
    openScreen(ViewTitles::PACK_LIST_VIEW);
    shot("PortalWords-PackList");

    // The log list needs files to show, so two are written before it is opened. Each name starts
    // with the day on the device's clock, as in "20300105_" for 5 January 2030, followed by the
    // path the visit makes for itself.
    for (const char* name : {"quick", "questions"}) {
        const QString file = device.clock.now().toString("yyyyMMdd_") + listedVisit(name)->createFilePath();
        ASSERT_TRUE(FileUtil::writeFile(documentsPath(ServiceConfigUtil::LOGS_FOLDER + file), "log"));
    }
    // Returns to the main menu first, since the next step picks an entry from it.
    state().popAll(ViewTitles::MAIN_MENU_VIEW);
    entry.openFromMenu("Backup Log");
    shot("PortalWords-LogsList");
}
