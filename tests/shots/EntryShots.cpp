/*
 * Drives the app from sign-in to the menu, the portal pages, the visit list and the logs, and
 * takes a shot at each stop. The fixture's portal and device are set up first, and then the app is
 * tapped as a user would. Shots of passing states depend on that order: a reply is held back
 * before the tap that asks for it, and let go or cut off after the shot.
 */
#include "models/ApplicationStateModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "shots/ShotTest.h"
#include "support/PlanogramWork.h"
#include "support/WebSteps.h"
#include "support/pages/EntryPages.h"
#include "support/pages/ScheduleListPage.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ErrorTO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

class EntryShots : public ShotTest {
protected:
    void waitForLogo() {
        // A shot taken while the logo is still playing would differ from run to run.
        waitFor("the logo", [logo = item("logo")] { return !logo->property("playing").toBool(); });
    }
};

} // namespace

TEST_F(EntryShots, FromTheLoginToAPortalPage) {
    launch();
    EntryPages pages(*this);
    const portal::Rep rep = portal.demoRep();
    waitForLogo();
    shot("Login");

    // The portal now asks for a newer version, so even a correct login stops at the download
    // button.
    portal.setAppVersion("2.0.0");
    portal.setAppDownload("file:///sdcard/Download/dravlin.pdf");
    pages.submitLogin(rep.email, rep.password, true);
    item("downloadButton");
    shot("Login-OutOfDate");
    tap("downloadButton");
    // The label already shows the version error, so waiting for just any text would end at once;
    // it has to change.
    waitFor("the refusal", [&] { return textOf("errorLabel") != UserModel::BAD_VERSION_ERROR; });
    shot("Login-UpdateRefused");

    // With the old version back, the same login goes through, and Return in the password field
    // sends it again.
    portal.setAppVersion("1.0.0");
    tap("passwordInput");
    press(Qt::Key_Return);
    pageText(item("viewport"));
    shot("MobileTermsAndConditions");

    tap("acceptButton");
    waitForView("MainMenuView");
    shot("MainMenu");

    pages.openFromMenu("Contacts");
    pageText(item("viewport"));
    shot("Web");

    tap("homeButton");
    pages.openFromMenu("External");
    tapLink(item("viewport"), "Mail this note");
    item("errorLabel");
    shot("Web-LinkRefused");
}

TEST_F(EntryShots, ScheduleListAndExit) {
    launch();
    signIn();
    PlanogramWork work(app->context().injector);
    // Leaves the visits at different stages, so that the list has more than one state to show: one
    // with photos taken and saved, one signed off and past payroll, and one merely selected.
    work.workVisit(selectVisit("cards"), Stage::PhotosTaken);
    ASSERT_TRUE(get<SelectedScheduleModel>().saveSelectedSchedule());
    work.workVisit(selectVisit("quick"), Stage::SignedOff);
    ASSERT_TRUE(get<SelectedScheduleModel>().skipPayroll());
    selectVisit("forms");

    ScheduleListPage page(*this);
    EntryPages(*this).openFromMenu("Schedules");
    shot("ScheduleList");

    tap("addToQueueButton");
    page.tapVisit(listedVisit("questions"));
    page.tapVisit(listedVisit("steps"));
    shot("ScheduleList-Marking");

    // Held before the tap, so the download is still under way when the shot is taken.
    portal.hold(ServiceConfigUtil::ACTION_SCHEDULES_DETAILS);
    tap("completeButton");
    shot("ScheduleList-Downloading");

    // The held download has to come to an end first; the refresh then meets a portal that no
    // longer answers.
    portal.stop();
    page.waitUntilIdle();
    tap("refreshButton");
    page.waitUntilIdle();
    shot("ScheduleList-Offline");

    tap("homeButton");
    tap("exitButton");
    shot("ConfirmExit");
}

TEST_F(EntryShots, ErrorAndBackupLog) {
    launch();
    waitForLogo();
    const auto record = std::make_shared<ErrorTO>();
    record->errorMessage = "The sign-in did not answer at the Riverside store.";
    record->filePath = documentsPath("screenshot.png");
    ASSERT_TRUE(window()->grabWindow().save(record->filePath));
    openScreen(ViewTitles::ERROR_VIEW, record);
    shot("Error");

    signIn();
    for (const char* name : {"quick", "questions", "no-questions"}) {
        // The name starts with the day on the device clock, not the real one, followed by the
        // visit's own file path.
        const QString file = device.clock.now().toString("yyyyMMdd_") + listedVisit(name)->createFilePath();
        ASSERT_TRUE(FileUtil::writeFile(documentsPath(ServiceConfigUtil::LOGS_FOLDER + file), "log"));
    }
    EntryPages(*this).openFromMenu("Backup Log");
    shot("LogsList");
}

TEST_F(EntryShots, PermissionsRefusedAndTermsNotRecorded) {
    // Has to precede the launch, since the permissions view is expected as the first screen.
    device.permissions.current = Permissions::Status::Denied;
    launch();
    waitForView("PermissionsView");
    shot("Permissions");

    tap("allowButton");
    device.permissions.answer(Permissions::Status::Authorised);
    waitForView("LoginView");
    const portal::Rep rep = portal.demoRep();
    // Replaces the reply to the accepted terms; the main menu must open all the same.
    portal.reply(ServiceConfigUtil::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS, "7");
    EntryPages(*this).submitLogin(rep.email, rep.password);
    pageText(item("viewport"));
    tap("acceptButton");
    waitForView("MainMenuView");
    shot("MainMenu-TermsNotRecorded");
}

TEST_F(EntryShots, ASignInThatWaitsForTheLastRepsWork) {
    launch();
    // The first rep's request is still unanswered when the second one signs in, so the login waits
    // until the portal releases it below.
    leavePrecallOnItsWay();
    get<ApplicationStateModel>().popAll(ViewTitles::LOGIN_VIEW);
    waitForView("LoginView");
    EntryPages(*this).submitLogin(portal.secondRep().email, portal.secondRep().password);
    item("waitLabel");
    waitForLogo();
    shot("Login-WaitingForTheLastRep");
    portal.release();
    waitForView("MainMenuView");
}
