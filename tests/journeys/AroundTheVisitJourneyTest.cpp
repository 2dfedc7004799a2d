/*
 * Plays a rep's steps before and after the work in the store: precall, components, check-in,
 * confirming or moving a visit, signing two at once, opening documents and the daily clearing of
 * data. The tests drive the app through page helpers and then compare what the screen shows with
 * the requests the portal accepted. Restarts in mid-journey show that progress was stored, and
 * faults and clock changes are set before the step they are meant to hit.
 */
#include "journeys/JourneyTest.h"
#include "support/pages/VisitStepPages.h"

#include <QFile>

namespace {

using testing::IsEmpty;

// These are the action names under which the portal files its requests. They select what to
// inspect and, for the reschedule, what to make fail.
constexpr char PRECALL[] = "set_x_store_precall_review";
constexpr char COMPONENTS[] = "set_i_field_fixture_receipt_confirm";
constexpr char CHECK_IN[] = "action_set_ivr_info";
constexpr char RESCHEDULE[] = "setReschedule";
constexpr char QUESTIONS[] = "set_i_store_work_order_process_full_complete";
constexpr char PHOTO[] = "set_photoload";
constexpr char PAYROLL[] = "i_field_store_work_order_payroll_process";

class AroundTheVisitJourneyTest : public JourneyTest {
protected:
    /// Expects these pairs, among others, in the one request of this action that the portal acted on.
    void expectSent(const QString& action, const Fields& pairs) const {
        // Throws unless there is exactly one such request, so sending twice fails the test before
        // any pair is compared.
        const Fields sent = acceptedOnce(action);
        for (const auto& [key, value] : pairs.asKeyValueRange())
            EXPECT_EQ(sent.value(key), value) << action.toStdString() << ": " << key.toStdString();
    }

    /// One key's value in each request of this action that the portal acted on.
    QStringList acceptedValues(const QString& action, const QString& key) const {
        // Keeps the order in which the portal lists the requests; the signing test relies on it to
        // tell the first upload from the second.
        QStringList values;
        for (const portal::Request& request : portal.accepted(action))
            values << request.value(key);
        return values;
    }

    // The plain openVisit would not do here, since it waits for the summary and this visit opens
    // on the reschedule page.
    void openUnconfirmedVisit() {
        schedules.tapVisit(listedVisit("unconfirmed"));
        waitForView("ReschedulePartOneView");
    }

    /// Answers "Yes" and leaves the signoff for later. Ends on the schedule list.
    void workWithoutSignoff(const QString& visit, const QString& planogramName, int minutes) {
        openVisit(visit);
        openPlanogram(planogramName);
        planogram.openQuestions();
        planogram.answerAndEnd({"Yes"});
        signoff.skipSignoff(minutes);
        schedules.waitUntilIdle();
    }

    VisitStepPages steps{*this};
};

TEST_F(AroundTheVisitJourneyTest, PrecallComponentsAndCheckInOpenThePlanogramsInTurn) {
    startDay();
    openVisit("steps");
    summary.showWorkOrder();
    EXPECT_THAT(summary.steps().mid(0, 4),
                ElementsAre("Precall: Precall Incomplete (open, x)", "Components: Waiting For Precall (shut, x)",
                            "IVR Checkin From Store: Waiting For Precall (shut, x)",
                            "Planograms: Waiting For Precall (shut, x)"));

    summary.openStep("Precall");
    // The accent, apostrophe and ampersand would be damaged by wrong encoding; the request is
    // compared with the same text at the end.
    steps.confirmPrecall("Zoë O'Neil", "Store Manager", "Dock 2 & ask for Sam");
    waitForView("SummaryView");
    summary.openStep("Components");
    itemWithText("3 cartons");
    steps.confirmComponents();
    waitForView("SummaryView");

    // Precall and components are done by now and check-in is not, so the remaining steps have to
    // build on stored progress.
    restart();
    openVisit("steps");
    // The position must be known before the check-in goes out, which is expected to carry these
    // numbers as lat and lng.
    emit device.location.positionUpdated(40.0874, -82.9315);
    summary.openStep("IVR Checkin From Store");
    steps.checkIn(2);
    waitForView("SummaryView");
    // A finished precall or components step is shut, whereas the check-in stays open after
    // completion. The planograms have opened as well.
    EXPECT_THAT(summary.steps().mid(0, 4),
                ElementsAre("Precall: Precall Complete (shut, accept)",
                            "Components: Components Complete (shut, accept)",
                            "IVR Checkin From Store: Checkin From Store Complete (open, accept)",
                            "Planograms: 0/2 Complete (open, x)"));
    openPlanogram("Lumessa Counter Unit");

    expectSent(PRECALL, {{"store_id_no", "4504"},
                         {"project_id_no", "7004"},
                         {"precall_name", "Zoë O'Neil"},
                         {"precall_position", "Store Manager"},
                         {"precall_notes", "Dock 2 & ask for Sam"}});
    expectSent(COMPONENTS, {{"store_id_no", "4504"}, {"order_control_id_no", "60104"}, {"user_control_id", "8801"}});
    expectSent(CHECK_IN, {{"order_control_id_no", "60104"},
                          {"total_team", "2"},
                          {"caller_id", "614-555-0101"},
                          {"lat", "40.0874"},
                          {"lng", "-82.9315"}});
}

TEST_F(AroundTheVisitJourneyTest, AConfirmedVisitOpensOnItsSummaryFromThenOn) {
    startDay();
    openUnconfirmedVisit();
    tap("confirmScheduleButton");
    steps.acceptTerms();
    waitForView("SummaryView");
    tap("homeButton");

    // This helper waits for the summary, so it fails if the visit still opens on the reschedule
    // page as it did the first time.
    openVisit("unconfirmed");
    EXPECT_EQ(textOf("scheduleLabel"), "Fri Mar 7 2031");
    expectSent(RESCHEDULE, {{"order_control_id_no", "60112"}, {"data_action", "confirm"}, {"origdate", "03/07/2031"}});
    // Confirming and moving share one action. They differ in data_action and in this key, which
    // names the new date and has no place in a confirmation.
    EXPECT_FALSE(acceptedOnce(RESCHEDULE).contains("newcalendar_id_no"));
}

TEST_F(AroundTheVisitJourneyTest, AVisitIsMovedAtTheSecondTryAndShowsItsNewDate) {
    startDay();
    openUnconfirmedVisit();
    tap("rescheduleButton");
    steps.fillInReschedule("Weather", "Roads closed");
    tap("submitButton");
    // Set before the terms are accepted, because accepting them is what sends the request. The
    // fault uses itself up on that first try.
    portal.fail(RESCHEDULE, portal::Fault::ErrorReply);
    steps.acceptTerms();
    EXPECT_EQ(textOf("errorLabel"), "The portal is closed for maintenance.");

    // Nothing is filled in again, yet the request must carry the reason and comment entered before
    // the failure. The refused try does not count as accepted, so one request is expected.
    steps.acceptTerms();
    waitForView("SummaryView");
    itemWithText("Tue Mar 4 2031");
    expectSent(RESCHEDULE, {{"order_control_id_no", "60112"},
                            {"data_action", "reschedule"},
                            {"origdate", "03/07/2031"},
                            {"newcalendar_id_no", "20310304"},
                            {"resched_reason_control_id", "4"},
                            {"resched_comment", "Roads closed"}});

    restart();
    openVisit("unconfirmed");
    EXPECT_EQ(textOf("scheduleLabel"), "Tue Mar 4 2031");
}

TEST_F(AroundTheVisitJourneyTest, OneSignatureSignsTwoVisitsAndBothGoUp) {
    startDay();
    // The different minutes, 14 and 9, let the payroll requests at the end show which visit each
    // belongs to.
    workWithoutSignoff("cards", "Everyday Cards 12 ft", 14);
    workWithoutSignoff("snacks-again", "Crunchwell Endcap", 9);

    restart();
    tap("massApproveButton");
    signoff.chooseForMassSignoff("Tindle & Marsh Westfork", {0, 1});
    // Payroll for the cards visit is confirmed on the way to the signature. The other visit's is
    // left until after it, which is why the two uploads below take different paths.
    tapText("Greeting Card Service");
    waitForView("PayrollView");
    payroll.allocate("Dana Whitlock", 14);
    payroll.acceptAndConfirm();
    waitForView("SignoffSummaryView");
    tap("signoffButton");
    waitForView("MassSignoffView");
    signoff.enterManager("Glenn Okafor");
    signoff.enterSignoffText("signoffManagerCommentsInput", "Both look good");
    tap("completeButton");
    schedules.waitUntilIdle();
    // The button may be either gone or disabled. Asking whether it is shown comes first, so a
    // missing button is not asked for its state.
    EXPECT_FALSE(isShown("massApproveButton") && isEnabled("massApproveButton"));

    schedules.tapUpload(listedVisit("cards"));
    signoff.finishUpload();
    openVisit("snacks-again");
    confirmPayroll({{"Dana Whitlock", 9}});
    uploadVisit();

    // The project numbers follow the order of the uploads, cards before snacks-again, with one
    // request of each kind per visit.
    for (const char* action : {QUESTIONS, PHOTO, PAYROLL})
        EXPECT_THAT(acceptedValues(action, "project_id_no"), ElementsAre("7005", "7006")) << action;
    EXPECT_THAT(acceptedValues(QUESTIONS, "order_control_id_no"), ElementsAre("60106", "60108"));
    EXPECT_THAT(acceptedValues(QUESTIONS, "question_response1"), ElementsAre("Yes", "Yes"));
    EXPECT_THAT(acceptedValues(QUESTIONS, "store_signoff_name"), ElementsAre("Glenn Okafor", "Glenn Okafor"));
    EXPECT_THAT(acceptedValues(QUESTIONS, "store_signoff_comments"), ElementsAre("Both look good", "Both look good"));
    EXPECT_THAT(acceptedValues(PHOTO, "signature"), ElementsAre("Y", "Y"));
    EXPECT_THAT(acceptedValues(PAYROLL, "actual_minutes1"), ElementsAre("14", "9"));
}

TEST_F(AroundTheVisitJourneyTest, ADocumentThatFailedWithTheVisitIsDownloadedByATapAndOpensOffline) {
    startDay();
    // The documents are fetched as the visit opens, so the fault has to be in place before that.
    // It hits one of the two, and the other can be viewed at once.
    portal.fail(portal::DOWNLOAD, portal::Fault::CutOff);
    openVisit("questions");
    tap("materialsGroup");
    waitForView("TrainingMaterialsListView");
    EXPECT_THAT(textsOf("messageDisplay"),
                ElementsAre("Print Before Arriving At Store\nTap To Download", "Tap To View"));
    EXPECT_THAT(device.links.opened, IsEmpty());

    tapText("Cereal Reset Guide");
    itemWithText("Tap To Open");
    // With the portal gone, the second tap can succeed just from the file on the device.
    portal.stop();
    tapText("Cereal Reset Guide");

    QFile guide(documentsPath("dravlin/training/cereal-reset-guide.pdf"));
    // Two equal entries, one for each tap: the first opened the document once it had been
    // downloaded, the second opened it offline.
    EXPECT_EQ(device.links.opened, QList<QUrl>(2, QUrl::fromLocalFile(guide.fileName())));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    // Comparing the bytes shows that nothing of the download that was cut off remains in the file.
    EXPECT_EQ(guide.readAll(), portal.documentBytes("cereal-reset-guide.pdf"));
}

TEST_F(AroundTheVisitJourneyTest, AnExtensionAtFourLeavesHalfAnHourToUploadBeforeTheRestIsCleared) {
    startDay();
    workWithoutSignoff("cards", "Everyday Cards 12 ft", 14);
    openVisit("quick");
    openPlanogram("Front Register Clip Strips");
    planogram.openQuestions();
    planogram.answerAndEnd({"Yes"});
    signoff.enterManager("Glenn Okafor");

    // Three seconds before four in the morning. The first advance reaches 3:59:59 and must change
    // nothing; the second reaches 4:00:01 and brings up the warning.
    device.clock.setNow({QDate(2031, 3, 5), QTime(3, 59, 57)});
    device.clock.advance(2s);
    // Waiting for SignoffView would succeed at once, even with a change on its way, so the app is
    // first given time to react.
    settle();
    EXPECT_EQ(currentView(), "SignoffView");
    device.clock.advance(2s);
    waitForView("ConfirmClearTimeView");
    device.clock.advance(60s);
    EXPECT_EQ(textOf("closeTimerLabel"), "Application data clear in: 1m 0s");
    tap("reqestExtensionButton");

    waitForView("SignoffView");
    signoff.enterDateAndMinutes(12);
    tap("completeButton");
    returnToSummary();
    confirmPayroll({{"Dana Whitlock", 12}});
    // One second short of the 1800 that make half an hour. The upload still goes through, and the
    // single second added after it ends the extension.
    device.clock.advance(1799s);
    uploadVisit();
    expectSent(QUESTIONS, {{"order_control_id_no", "60101"}, {"store_signoff_name", "Glenn Okafor"}});

    device.clock.advance(1s);
    waitForView("LoginView");
    entry.signIn(portal.demoRep());
    entry.openFromMenu("Schedules");
    openVisit("cards");
    summary.showWorkOrder();
    // The cards visit was worked but not uploaded, so its answer went with the cleared data and
    // its planogram counts as undone again.
    EXPECT_EQ(summary.steps().first(), "Planograms: 0/1 Complete (open, x)");
}

} // namespace
