/*
 * Takes a visit from signoff to upload, for one visit alone and for several signed off together.
 * SetUp launches the app and signs in, and finish then brings a named visit to the stage a test
 * starts from. Faults and held requests are set before the action that meets them, so that states
 * which pass quickly or rarely occur stay on the screen for a shot.
 */
#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "shots/ShotTest.h"
#include "support/DatabaseFault.h"
#include "support/FinishedVisit.h"
#include "support/pages/SignoffPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

class SignoffShots : public ShotTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    // Selects the visit before working it, because the helper acts on the selected one. A visit
    // finished here also stays selected for the screen opened next.
    void finish(const QString& visit, Stage stage) {
        selectVisit(visit);
        finishSelectedVisit(app->context().injector, stage);
    }

    SignoffPage signoff{*this};
};

} // namespace

TEST_F(SignoffShots, Signoff) {
    finish("questions", Stage::PhotosTaken);
    openScreen(ViewTitles::SIGN_OFF_VIEW);
    // Tapped before anything is entered, so the first shot shows the screen's answer to missing
    // entries. The entries follow for the second shot.
    tap("completeButton");
    shot("Signoff-Missing");

    signoff.enterDateAndMinutes(45);
    signoff.enterManager("Dana Whitlock");
    signoff.enterSignoffText("signoffManagerCommentsInput", "The aisle looks great.");
    shot("Signoff");
    tap("skipButton");
    shot("Signoff-Skip");
}

TEST_F(SignoffShots, MassSignoff) {
    // All four visits must reach the skipped stage before the store list is opened; the two tapped
    // below are signed off together.
    for (const char* visit : {"steps", "cards", "snacks", "snacks-again"})
        finish(visit, Stage::SignoffSkipped);
    openScreen(ViewTitles::SIGNOFF_STORES_VIEW);
    shot("SignoffStores");
    tapText(portal.visit("cards").store.name);
    waitForView("SchedulesView");
    tapText("Greeting Card Service");
    tapText("Snack Endcap Refresh");
    shot("SelectSchedules");
    tap("continueButton");
    shot("SignoffStoreSummary");
    tap("signoffButton");
    waitForView("MassSignoffView");
    signoff.enterManager("Glenn Okafor");
    shot("MassSignoff");
}

TEST_F(SignoffShots, NoChoicesOffered) {
    finish("no-choices", Stage::PhotosTaken);
    const SchedulePtr visit = get<SelectedScheduleModel>().selectedSchedule();
    PlanogramWork(app->context().injector).work(visit->details->planograms[0], Stage::PhotosTaken);
    openScreen(ViewTitles::SIGN_OFF_VIEW);
    tap("completeButton");
    shot("Signoff-NoChoices");

    openScreen(ViewTitles::SIGNOFF_STORES_VIEW);
    tapText(portal.visit("no-choices").store.name);
    waitForView("SchedulesView");
    tapText("Seasonal Tag Check");
    tap("continueButton");
    tap("signoffButton");
    waitForView("MassSignoffView");
    signoff.enterSignoffText("managerNameInput", "Glenn Okafor");
    signoff.drawSignature();
    tap("completeButton");
    shot("MassSignoff-NotSkipped");
}

TEST_F(SignoffShots, Upload) {
    finish("forms", Stage::SignedOff);
    // Opening the screen starts the upload without a tap, so both settings must come first. The
    // hold keeps a form on its way for the first shot, and the dropped picture upload brings up
    // the error for the second.
    portal.hold(ServiceConfigUtil::ACTION_SUBMIT_FORM_RETURNS);
    portal.fail(ServiceConfigUtil::ACTION_UPLOAD_IMAGE, portal::Fault::DropBefore);
    openScreen(ViewTitles::UPLOADING_VIEW);
    waitFor("a form to be on its way", [this] { return portal.heldCount() == 1; });
    // Moves the device's clock, not real time, so the shot shows an upload that has run for a
    // minute.
    device.clock.advance(60s);
    shot("Upload");
    portal.release();
    item("errorLabel");
    shot("Upload-Failed");
    // No new fault is set before the retry, and the test expects this attempt to reach the end.
    tap("uploadImagesRetryButton");
    signoff.waitForUpload();
    tap("completeButton");
    shot("UploadComplete");
    // Held in a local so that the database is still read-only when the tap tries to finish the
    // visit and when the shot is taken.
    const auto fault = DatabaseFault::readOnly(get<DatabaseConnection>());
    tap("completeButton");
    shot("UploadComplete-NotDeleted");
}
