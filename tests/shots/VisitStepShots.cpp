/*
 * Covers the steps of a visit outside its planograms: payroll, the call ahead, components,
 * check-in and moving the visit. Each test launches, signs in and selects its visit, then opens
 * the step's screen directly. Failures are queued in the portal just before the tap or screen that
 * sends the request. They tell apart a request that was refused from one whose outcome the app
 * cannot know.
 */
#include "models/SelectedScheduleModel.h"
#include "shots/ShotTest.h"
#include "support/PlanogramWork.h"
#include "support/WebSteps.h"
#include "support/pages/PayrollPage.h"
#include "support/pages/VisitStepPages.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

using VisitStepShots = ShotTest;

TEST_F(VisitStepShots, Payroll) {
    launch();
    signIn();
    PlanogramWork(app->context().injector).workVisit(selectVisit("steps"), Stage::SignedOff);

    PayrollPage page(*this);
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    page.allocate("Dana Whitlock", 9);
    page.allocate("Mateo", 6);
    // Taken with 9 + 6 = 15 minutes allocated. Priya's 5 follow and make it 20 before the payroll
    // is accepted.
    shot("Payroll");
    page.allocate("Priya", 5);
    page.accept("Priya left early for another store.");
    shot("ConfirmPayroll");
}

TEST_F(VisitStepShots, PrecallComponentsAndCheckIn) {
    launch();
    signIn();
    selectVisit("steps");

    openScreen(ViewTitles::PRECALL_VIEW);
    tap("submitButton");
    shot("Precall-Missing");
    VisitStepPages(*this).fillInPrecall("Glenn Okafor", "Store Manager", "Use the back door before 8 am.");
    shot("Precall");

    openScreen(ViewTitles::COMPONENTS_VIEW);
    itemWithText("Cosmetics Wall Install");
    shot("Components");

    openScreen(ViewTitles::IVR_VIEW);
    choose("calloutButton", "3");
    shot("Ivr");

    // The portal handles the request but its reply is lost, so the app must say that the outcome
    // is unknown, not that the step failed.
    portal.fail(ServiceConfigUtil::ACTION_CONFIRM_IVR, portal::Fault::DropAfter);
    tap("confirmButton");
    // Waits for the model to stop loading before looking for the message, which depends on how the
    // request ended.
    waitFor("the reply", [this] { return !get<SelectedScheduleModel>().loading(); });
    itemWithText(SelectedScheduleModel::STEP_UNKNOWN);
    shot("Ivr-NotKnown");
}

TEST_F(VisitStepShots, Reschedule) {
    launch();
    signIn();
    selectVisit("unconfirmed");

    openScreen(ViewTitles::RESCHEDULE_PART_ONE_VIEW);
    shot("ReschedulePartOne");
    tap("rescheduleButton");
    VisitStepPages(*this).fillInReschedule("Materials have not arrived", "The carrier now says Thursday.");
    shot("ReschedulePartTwo");
    tap("submitButton");
    // Checks that the page has text, so the shot cannot pass with an empty one.
    EXPECT_NE(pageText(item("viewport")), "");
    shot("ReschedulePartThree");

    // First a plain refusal: the portal answers with an error, and the same button is used again
    // for the next attempt.
    portal.fail(ServiceConfigUtil::ACTION_SET_RESCHEDULE, portal::Fault::ErrorReply);
    tap("acceptButton");
    item("errorLabel");
    shot("ReschedulePartThree-Refused");

    // The portal takes the move, its reply is lost, and the list that would show it fails too.
    portal.fail(ServiceConfigUtil::ACTION_SET_RESCHEDULE, portal::Fault::DropAfter);
    portal.fail(ServiceConfigUtil::ACTION_LIST_OF_SCHEDULES, portal::Fault::ErrorReply);
    tap("acceptButton");
    // The label may still hold the refusal from the attempt before, so finding it is not enough.
    // The wait is for the new message.
    waitFor("the reply", [this] { return textOf("errorLabel").contains(SelectedScheduleModel::MOVE_UNKNOWN); });
    shot("ReschedulePartThree-NotKnown");

    // With the earlier values gone, the screen has to ask the portal for them again and so meets
    // the error set on the next line.
    get<SelectedScheduleModel>().selectedSchedule()->rescheduleData = nullptr;
    portal.fail(ServiceConfigUtil::ACTION_GET_RESCHEDULE_VALUES, portal::Fault::ErrorReply);
    openScreen(ViewTitles::RESCHEDULE_PART_TWO_VIEW);
    itemWithText("The portal is closed for maintenance.");
    shot("ReschedulePartTwo-Refused");
}
