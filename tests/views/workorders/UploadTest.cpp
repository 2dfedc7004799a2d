/*
 * Takes a finished visit through the upload screen while the portal holds, fails, drops or
 * rewrites chosen requests. SetUp() adds a visit, signs in and finishes it, and the tests then
 * compare the requests that reached the portal with WHOLE_VISIT, which fixes both their order and
 * their number. A test sets its holds and faults before the step that sends the part concerned,
 * because a part could otherwise pass unhindered. start() also serves as a restart in mid-test:
 * the portal keeps its record of requests while the app is launched afresh. The deletion of the
 * visit is checked through isOnDevice(), which looks at both the database and the visit's folder.
 */
#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/FinishedVisit.h"
#include "support/pages/SignoffPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

using portal::Fault;
using portal::When;

const QString ORDER = ServiceConfigUtil::ACTION_SUBMIT_FORM_ORDER;
const QString INVENTORY = ServiceConfigUtil::ACTION_SUBMIT_FORM_INVENTORY;
const QString QUESTIONS = ServiceConfigUtil::ACTION_SUBMIT_QUESTIONS_WORKORDER;
const QString PHOTO = ServiceConfigUtil::ACTION_UPLOAD_IMAGE;
const QString PAYROLL = ServiceConfigUtil::ACTION_CONFIRM_PAYROLL;

/// A photo and a signature each.
const QStringList ONE_PLANOGRAM{ORDER, INVENTORY, QUESTIONS, PHOTO, PHOTO};
// Eleven requests: five for each of the two planograms, then one payroll. This matches the visit
// that SetUp() adds, so a change to its planograms, photos or forms has to be made here too.
const QStringList WHOLE_VISIT = ONE_PLANOGRAM + ONE_PLANOGRAM + QStringList{PAYROLL};
/// Each kind of part, and what sends it again after it has failed.
const QList<std::pair<QString, QString>> RETRIES{{ORDER, "formRetryButton"},
                                                 {INVENTORY, "formRetryButton"},
                                                 {QUESTIONS, "questionsRetryButton"},
                                                 {PHOTO, "uploadImagesRetryButton"},
                                                 {PAYROLL, "payrollRetryButton"}};

class UploadTest : public ScreenTest {
protected:
    void SetUp() override {
        // The name is kept because start() finds the visit by it again after every launch.
        name = portal.addVisit({.planograms = 2, .photos = 1, .forms = {"pf", "inv"}, .items = 2}).name;
        start();
        // Finishing comes after start(), since it works on the selected visit through the running
        // app's injector.
        finishSelectedVisit(app->context().injector);
    }

    // Selects the visit anew and replaces the pointer, so that after a restart `visit` comes from
    // the app that is now running.
    void start() {
        launch();
        signIn();
        visit = selectVisit(name);
        openScreen(ViewTitles::CHECKLIST_VIEW);
    }

    void open() { openScreen(ViewTitles::UPLOADING_VIEW); }
    void waitForHeldPart() {
        // Waits for exactly one held request. A test with several holds therefore has to release
        // each part before it waits for the next.
        waitFor("a part to be held", [this] { return portal.heldCount() == 1; });
    }
    // Puts the clock at the clear time and then a second past it, which brings the countdown up
    // over the upload.
    void cover() {
        device.clock.setNow(get<ApplicationStateModel>().clearTime());
        device.clock.advance(1s);
        waitForView("ConfirmClearTimeView");
    }
    void uncover() {
        tap("reqestExtensionButton");
        waitForView("UploadView");
    }

    // Keeps only the actions that belong to an upload, in order and with repeats. Signing in,
    // loading the list and other traffic drop out, so a list like sign-in, ORDER, PHOTO, PHOTO
    // becomes ORDER, PHOTO, PHOTO.
    static QStringList partsOf(const QList<portal::Request>& requests) {
        QStringList actions;
        for (const portal::Request& request : requests) {
            if (WHOLE_VISIT.contains(request.action))
                actions << request.action;
        }
        return actions;
    }
    QStringList accepted() const { return partsOf(portal.accepted()); }
    // Counts requests that failed as well. The difference from accepted() is what the portal was
    // sent but did not take.
    QStringList attempted() const { return partsOf(portal.requests()); }

    // True only while both traces exist. The query takes a planogram row of any visit, whereas the
    // folder is that of `visit`, so with two visits on the device it is the folder that tells them
    // apart.
    bool isOnDevice() {
        return !runSql(get<DatabaseConnection>(), "SELECT id FROM planograms").isEmpty() &&
               QDir(documentsPath(ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER + visit->path())).exists();
    }

    static QString confirmationOf(const portal::Request& questions) {
        return "Your workorder confirmation number is: " + QString::fromUtf8(questions.reply) +
               ". Keep this number with you to check and make sure your data is uploaded correctly to your portal.";
    }

    /// The first of each kind of part meets `fault`. `check` sees the upload stopped there, and the rep retries.
    void failEachPartOnce(Fault fault, const std::function<void(const QString& action)>& check) {
        // All faults are set before the screen opens. RETRIES follows the order of the upload, so
        // the loop below meets the stops in turn: four in the first planogram, and payroll only
        // after the whole second one has gone through.
        for (const auto& [action, button] : RETRIES)
            portal.fail(action, fault);
        open();
        for (const auto& [action, button] : RETRIES) {
            SCOPED_TRACE(action.toStdString());
            item(button);
            check(action);
            // The last tap sends payroll again and returns at once, so callers still have to wait
            // for the end of the upload.
            tap(button);
        }
    }

    QString name;
    SchedulePtr visit;

    SignoffPage signoff{*this};
};

} // namespace

TEST_F(UploadTest, SendsEachPartOnceInOrderAndOnlyThenDeletesTheVisit) {
    // The second inventory belongs to the second planogram, so the first one has been sent
    // completely when the labels are read.
    portal.hold(INVENTORY, When::nth(2));
    open();
    waitForHeldPart();
    // Neither time passing nor a trip to the background may send the held part again. The
    // comparison of attempted() with WHOLE_VISIT at the end would show a repeat.
    device.clock.advance(6s);
    device.lifeCycle.leaveAndReturn();
    EXPECT_EQ(textOf("planogramStatusLabel"), "Loading Planogram (2/2)");
    EXPECT_THAT(textsOf("formStatusLabel"), ElementsAre("Orders - Sent", "Inventory - Sending"));
    EXPECT_THAT(textsOf("formStatusProgressBar", "value"), ElementsAre("1", "0.03"));
    EXPECT_EQ(textOf("questionsStatusLabel"), "Questions - Waiting");
    EXPECT_FALSE(isShown("homeButton") || isEnabled("completeButton"));

    // The count starts with this call. Both photos of the first planogram have already gone, so
    // the second from here is the last image of the second planogram, and the label reads one of
    // two. The hold has to be set before the inventory is released, or the photo could slip past.
    portal.hold(PHOTO, When::nth(2));
    portal.release();
    waitForHeldPart();
    EXPECT_EQ(textOf("uploadImagesStatusLabel"), "Sending Images (1/2)");
    portal.release();

    // Coming back from the confirmation finds nothing left to send.
    signoff.waitForUpload();
    tap("completeButton");
    waitForView("UploadCompleteView");
    tap("homeButton");
    waitForView("UploadView");
    // Everything has been sent, but opening the confirmation and going back must not delete
    // anything yet.
    EXPECT_TRUE(isOnDevice());

    EXPECT_EQ(signoff.finishUpload(),
              "Your workorder confirmation number is: " + portal.last(QUESTIONS).reply +
                  ". Keep this number with you to check and make sure your data is uploaded correctly to your portal.");
    EXPECT_EQ(attempted(), WHOLE_VISIT);
    EXPECT_FALSE(isOnDevice() || get<SelectedScheduleModel>().selectedSchedule());
    EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Schedules"));
}

// The first pass leaves after the failed deletion and finds the visit still there. The second
// opens the upload again, fails again and then completes with the fault gone, which deletes it.
TEST_F(UploadTest, AVisitThatCannotBeDeletedSaysSoAndMayBeTriedAgainOrLeft) {
    for (const QString button : {"leaveButton", "completeButton"}) {
        open();
        {
            // The fault lasts until the end of this block, so the tap on "completeButton" below
            // meets a database that can be written again.
            const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "planograms");
            signoff.finishUpload();
        }
        EXPECT_EQ(textOf("errorLabel"), "The portal has this visit, but it could not be removed from this device.");

        tap(button);
        EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre("Schedules"));
        EXPECT_EQ(isOnDevice(), button == "leaveButton");
    }
    // Both passes together sent each part once: the second upload had nothing left to send.
    EXPECT_EQ(attempted(), WHOLE_VISIT);
}

TEST_F(UploadTest, AFailedPartStopsEverythingUntilItIsRetried) {
    const QList<std::tuple<QString, Fault, QString>> failures{{INVENTORY, Fault::ErrorReply, "formRetryButton"},
                                                              {QUESTIONS, Fault::Http500, "questionsRetryButton"},
                                                              {PHOTO, Fault::DropBefore, "uploadImagesRetryButton"},
                                                              {PAYROLL, Fault::ErrorOccured, "payrollRetryButton"}};
    // The order form is left out, so the upload gets past one part before its first stop. Each
    // fault strikes once, which is why the retry goes through.
    for (const auto& [action, fault, button] : failures)
        portal.fail(action, fault);
    open();

    for (const auto& [action, fault, button] : failures) {
        item(button);
        // Coming back to the app and ten more seconds on the clock are no reason to retry: the
        // failed part must still be the last one attempted.
        device.lifeCycle.leaveAndReturn();
        device.clock.advance(10s);
        settle();
        EXPECT_EQ(attempted().last(), action);
        EXPECT_NE(textOf("errorLabel"), "");
        EXPECT_TRUE(isShown("homeButton") && !isShown("busyIndicator") && !isEnabled("completeButton"));

        // Holding the retried part keeps it in flight long enough to see that the error and both
        // buttons are gone.
        portal.hold(action);
        tap(button);
        waitForHeldPart();
        EXPECT_FALSE(isShown("homeButton") || isShown("errorLabel") || isShown(button));
        portal.release();
    }
    signoff.waitForUpload();
    EXPECT_EQ(accepted(), WHOLE_VISIT);
    // Eleven parts and four failed attempts make fifteen requests.
    EXPECT_EQ(attempted().size(), WHOLE_VISIT.size() + failures.size());
}

/// A store's Wi-Fi sign-in answers each part once in the portal's place, in UTF-8 or in the UTF-16 that the portal's
/// own replies then come in too.
TEST_F(UploadTest, APageInThePortalsPlaceTakesNoPartAndTheVisitStaysUntilThePortalHasItAll) {
    portal.setCharset("UTF-16LE");
    failEachPartOnce(Fault::WifiPage, [this](const QString& action) {
        EXPECT_EQ(textOf("errorLabel"), "The portal's reply could not be read. Please try again.");
        // The page answered the request but the portal did not take the part, so at each stop
        // there is one attempt more than there are acceptances.
        EXPECT_EQ(attempted().count(action), accepted().count(action) + 1);
        EXPECT_FALSE(isEnabled("completeButton"));
    });
    const QByteArray reply = portal.accepted(QUESTIONS).last().reply;
    // The reply is raw UTF-16 bytes, two to a code unit, so the length is halved: 12 bytes give 6
    // units. confirmationOf() reads UTF-8 and would not fit here.
    const QString number = QString::fromUtf16(reinterpret_cast<const char16_t*>(reply.constData()), reply.size() / 2);
    EXPECT_THAT(signoff.finishUpload().toStdString(), testing::HasSubstr(": " + number.trimmed().toStdString() + '.'));
    EXPECT_EQ(accepted(), WHOLE_VISIT);
    EXPECT_FALSE(isOnDevice());
}

TEST_F(UploadTest, APartWhoseReplyIsLostIsToldAsNotKnownAndRetrySendsItAgain) {
    failEachPartOnce(Fault::DropAfter, [this](const QString& action) {
        EXPECT_EQ(textOf("errorLabel"),
                  QString("Network connection not available to the Internet\n") + SelectedScheduleModel::STEP_UNKNOWN);
        // Here the portal did take the part and only its reply was lost, so both counts agree
        // although the screen shows an error.
        EXPECT_EQ(attempted().count(action), accepted().count(action));
        EXPECT_TRUE(isShown("homeButton"));
    });
    signoff.waitForUpload();
    // Eleven parts and five repeats make sixteen requests.
    EXPECT_EQ(attempted().size(), WHOLE_VISIT.size() + RETRIES.size()) << "Each lost one again, at the rep's word";
}

TEST_F(UploadTest, ARestartAfterAnyPartGoesOnWithTheNext) {
    // Each round sends one new part, is stopped at the one after it and restarts the app. With
    // `sent` at 1, the order goes through and the inventory is dropped; the next round begins with
    // that inventory.
    for (qsizetype sent = 1; sent < WHOLE_VISIT.size(); ++sent) {
        // Two photos follow each other in a planogram. When the part to stop is the second of
        // them, the round first sends the other, so the fault has to strike the second photo
        // request rather than the first.
        portal.fail(WHOLE_VISIT[sent], Fault::DropBefore,
                    When::nth(WHOLE_VISIT[sent] == WHOLE_VISIT[sent - 1] ? 2 : 1));
        open();
        // The error shows that the upload has stopped, so the accepted parts can be counted.
        item("errorLabel");
        ASSERT_EQ(accepted(), WHOLE_VISIT.first(sent));
        start();
    }
    open();
    EXPECT_EQ(signoff.finishUpload(), confirmationOf(portal.accepted(QUESTIONS).last()));
    EXPECT_EQ(accepted(), WHOLE_VISIT);
}

TEST_F(UploadTest, TheConfirmationNumberIsKeptUntilTheVisitGoes) {
    // Looks up the reply to every accepted questions request among the stored values, so numbers
    // of earlier planograms and visits are searched for as well.
    const auto numbersStored = [this] {
        QStringList numbers;
        for (const portal::Request& questions : portal.accepted(QUESTIONS))
            numbers << runSql(get<DatabaseConnection>(), "SELECT key FROM properties WHERE value = '" +
                                                             QString::fromUtf8(questions.reply.trimmed()) + "'");
        return numbers;
    };

    // The app ends while the last photo is in flight, long after the questions were accepted.
    portal.hold(PHOTO, When::nth(4));
    open();
    waitForHeldPart();
    // The questions of both planograms have been accepted by now, yet only one number is stored.
    EXPECT_EQ(numbersStored().size(), 1);
    start();
    portal.release();
    open();
    // The questions went out before the restart, so the number shown here has to come from what
    // the device kept.
    EXPECT_EQ(signoff.finishUpload(), confirmationOf(portal.accepted(QUESTIONS).last()));
    EXPECT_THAT(numbersStored(), IsEmpty());

    // A visit that the daily clear takes leaves no number behind either.
    name = portal.addVisit({.planograms = 1}).name;
    start();
    finishSelectedVisit(app->context().injector);
    open();
    signoff.waitForUpload();
    EXPECT_EQ(numbersStored().size(), 1);
    bus().dispatch(SetDataEvent::CLEAR_DATA);
    EXPECT_THAT(numbersStored(), IsEmpty());
}

TEST_F(UploadTest, HomeAfterAWordlessRefusalKeepsTheVisitAndTheNextUploadGoesOn) {
    // The refusal carries no message, and the screen must still say something.
    portal.reply(PHOTO, "error=1", When::nth(2));
    open();
    EXPECT_NE(textOf("errorLabel"), "");
    tap("homeButton");
    waitForView("ChecklistView");

    openScreen(ViewTitles::UPLOAD_COMPLETE_VIEW);
    EXPECT_TRUE(textOf("messageLabel").startsWith("No upload has been completed."));
    // Completing from a screen that was opened without a finished upload must not delete the
    // visit.
    tap("completeButton");
    EXPECT_TRUE(isOnDevice());

    selectVisit(name);
    open();
    signoff.waitForUpload();
    EXPECT_EQ(accepted(), WHOLE_VISIT);
}

TEST_F(UploadTest, APartThatIsStillInFlightWhenTheScreenComesBackIsWaitedFor) {
    // Each hold catches the first request of its kind, which makes four stops in the first
    // planogram and at payroll. The second planogram passes freely.
    for (const QString& action : {ORDER, QUESTIONS, PHOTO, PAYROLL})
        portal.hold(action);
    open();
    for (int held = 0; held < 4; ++held) {
        waitForHeldPart();
        openScreen(ViewTitles::CLEAR_DATA_VIEW);
        tap("noButton");
        waitForView("UploadView");
        // The returning screen still treats the part as in flight: it offers no way home and, as
        // the last check shows, sends nothing twice.
        EXPECT_FALSE(isShown("homeButton"));
        portal.release();
    }
    signoff.waitForUpload();
    EXPECT_EQ(attempted(), WHOLE_VISIT);
}

TEST_F(UploadTest, APartThatEndsUnderTheCountdownCountsAndNoOtherStartsThere) {
    // The log is opened before the reply is released, so that the event cannot be missed.
    EventLog ended(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE);
    portal.hold(ORDER);
    open();
    waitForHeldPart();
    cover();
    portal.release();
    ASSERT_TRUE(ended.waitFor());
    loadList();
    EXPECT_THAT(attempted(), ElementsAre(ORDER));

    uncover();
    signoff.waitForUpload();
    EXPECT_EQ(attempted(), WHOLE_VISIT);
}

TEST_F(UploadTest, AReplyThatIsLostUnderTheCountdownIsNotSentAgainUnasked) {
    EventLog failed(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED);
    portal.hold(ORDER);
    open();
    waitForHeldPart();
    cover();
    // Stopping the portal while it holds the order loses the reply. It starts again only after the
    // failure has been reported, and the order then stays unsent until the rep asks.
    portal.stop();
    ASSERT_TRUE(failed.waitFor() && portal.start());

    uncover();
    EXPECT_TRUE(isShown("formRetryButton") && isShown("errorLabel") && isShown("homeButton"));
    loadList();
    EXPECT_THAT(attempted(), ElementsAre(ORDER));
}

TEST_F(UploadTest, WhatAnotherVisitLeftInFlightIsNotMistakenForThisOnes) {
    portal.hold(ORDER);
    open();
    waitForHeldPart();
    get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
    settle();

    // The returned visit is not stored, so `visit` still means the first one, and isOnDevice()
    // below looks for that one's folder.
    selectVisit("quick");
    finishSelectedVisit(app->context().injector);
    open();
    device.clock.advance(240s);
    signoff.finishUpload();
    // The one order is the held request of the first visit. The other three parts belong to
    // "quick", whose upload neither waited for that order nor took it for its own.
    EXPECT_THAT(attempted(), ElementsAre(ORDER, QUESTIONS, PHOTO, PAYROLL));
    EXPECT_TRUE(isOnDevice());
}

TEST_F(UploadTest, WhatCannotBeSentStopsTheUploadWithAWayOut) {
    // attempted() covers the whole test, so every case also proves that none of the earlier ones
    // sent anything.
    const auto expectStop = [this](const QString& text) {
        open();
        EXPECT_THAT(textOf("errorLabel").toStdString(), testing::HasSubstr(text.toStdString()));
        EXPECT_THAT(attempted(), IsEmpty());
        tap("homeButton");
        waitForView("ChecklistView");
    };

    // These two cases need the finished visit from SetUp(), so they come before the selection
    // changes. Each fault ends with its pass, so only one table is missing at a time.
    for (const char* table : {"answers", "forms"}) {
        const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), table);
        expectStop("could not be read");
    }
    selectVisit("forms");
    expectStop("form is not complete");
    // A visit that is merely listed counts as no visit to upload, just like the null selection
    // below.
    get<SelectedScheduleModel>().setSelectedSchedule(listedVisit("cards"));
    expectStop("no visit to upload");
    get<SelectedScheduleModel>().setSelectedSchedule(nullptr);
    expectStop("no visit to upload");
}
