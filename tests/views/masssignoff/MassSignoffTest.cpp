/*
 * Drives the signoff of several visits of one store at once through its screens, then checks the
 * models and the signature files on disk. The fixture prepares visits whose own signoff was
 * skipped, restarts the application and opens the list of stores. A test ticks rows of a store,
 * opens the form, enters the manager and completes it. PlanogramWork brings single planograms to a
 * chosen stage, and the portal changes what a download offers. The selected visit is shared state:
 * looking into a photo folder selects that visit too, and loadSelectedSchedule works on the
 * current selection.
 */
#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "support/FinishedVisit.h"
#include "support/pages/SignoffPage.h"
#include "utils/FileUtil.h"
#include "utils/FormUtil.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"
#include "vos/ViewTitles.h"

namespace {

// Heading of a list in errorLabel, with one planogram name on each line after it. It holds no line
// break itself, so a test can split the label at '\n' and find it as one element.
const QString NOT_SKIPPED{
    "Nothing has been signed. First skip or sign off these planograms on their own Signoff screen:"};

class MassSignoffTest : public ScreenTest {
protected:
    /// Ends with a restart, so that nothing but the summaries has been restored.
    void SetUp() override {
        launch();
        signIn();
        for (const char* name : {"steps", "cards", "snacks", "snacks-again"}) {
            selectVisit(name);
            finishSelectedVisit(app->context().injector, Stage::SignoffSkipped);
        }
        // Finished with the helper's default stage instead of SignoffSkipped. The test of dates
        // chosen earlier reads this visit's upload data without signing it on the form.
        selectVisit("quick");
        finishSelectedVisit(app->context().injector);

        launch();
        signIn();
        loadList();
        openStores();
    }

    // Goes back to the checklist first, so it can be called from whichever screen a test has
    // reached, and the rows ticked afterwards start from a new screen.
    void openStores() {
        get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
        openScreen(ViewTitles::SIGNOFF_STORES_VIEW);
    }

    // Each entry of rows is one tap on the row at that index of the store's list, so an index
    // given twice ends unticked. An empty list opens the form with nothing ticked.
    void openForm(const QString& visit, const QList<int>& rows) {
        openStores();
        signoff.chooseForMassSignoff(storeOf(visit), rows);
        tap("signoffButton");
        waitForView("MassSignoffView");
    }

    QString storeOf(const QString& visit) const { return portal.visit(visit).store.name; }
    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }
    // Selects the visit in order to reach its details, so a call in the middle of a test changes
    // the selected schedule. The place is the planogram's index in the details and must exist,
    // since at() does not accept one out of range.
    QString folderOf(const QString& visit, int place = 0) {
        return FormUtil::getPhotoFolder(get<FileUtil>(), selectVisit(visit)->details->planograms.at(place));
    }
    // Counts the image paths that contain "signature", so several signatures in one folder add up
    // and other photos do not count.
    qsizetype signaturesOf(const QString& visit, int place = 0) {
        return FormUtil::getImages(folderOf(visit, place)).filter("signature").size();
    }

    SignoffPage signoff{*this};
};

} // namespace

TEST_F(MassSignoffTest, SignsTheTickedVisitsEvenOneOfTwoThatDifferOnlyInTheirOrder) {
    // Two names stand for four visits, because cards, snacks and snacks-again belong to the same
    // store.
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre(storeOf("steps"), storeOf("cards")));
    // Row 1 is tapped twice and so ends unticked. Rows 0 and 2 remain, and massSignoffList gives
    // them in the order of the list, not in that of the taps.
    signoff.chooseForMassSignoff(storeOf("cards"), {2, 1, 0, 1});
    EXPECT_THAT(get<SchedulesModel>().massSignoffList(),
                ElementsAre(listedVisit("cards"), listedVisit("snacks-again")));

    tap("signoffButton");
    waitForView("MassSignoffView");
    tap("completeButton");
    EXPECT_EQ(textOf("errorLabel"),
              "Must enter the manager's name.\nMust select the manager's title.\nMust add a signature.");
    signoff.enterManager("Dana Ruiz");
    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Schedules"));
    EXPECT_FALSE(get<SchedulesModel>().massSignoffHold);

    // After a restart the values below can come only from what was stored, not from objects the
    // form has changed in memory.
    launch();
    signIn();
    for (const QString name : {"cards", "snacks", "snacks-again"}) {
        const bool ticked = name != "snacks";
        EXPECT_EQ(listedVisit(name)->summary->readyForPayroll(), ticked);
        EXPECT_EQ(signaturesOf(name), ticked ? 1 : 0);
        const PlanogramPtr planogram = selectVisit(name)->details->planograms[0];
        EXPECT_EQ(planogram->signoffName, ticked ? "Dana Ruiz" : "");
        // The minutes and the date were settled when the signoff was skipped, so the unticked
        // visit has them as well. Only the manager's name and the signature come from the form.
        EXPECT_EQ(planogram->selectedTotalTeamMinutes, PlanogramWork::MINUTES);
        EXPECT_TRUE(planogram->selectedSignoffDateString);
    }
}

TEST_F(MassSignoffTest, AVisitsPayrollIsReachedFromTheSummaryWhichThenStandsAlone) {
    signoff.chooseForMassSignoff(storeOf("steps"), {0});
    EXPECT_EQ(item("row")->property("decoratorName").toString(), "money");
    tap("row");
    EXPECT_EQ(titles().last(), "Workorder Payroll");
    const SchedulePtr visit = listedVisit("steps");
    ASSERT_TRUE(visit->loaded);
    // The visit has two planograms, so one team member is given MINUTES for each of them before
    // the payroll is confirmed.
    visit->details->teamMembers.constFirst()->timeWorked = 2 * PlanogramWork::MINUTES;
    ASSERT_TRUE(get<SelectedScheduleModel>().confirmPayroll(""));

    get<ApplicationStateModel>().popAll(ViewTitles::SIGNOFF_STORE_SUMMARY_VIEW);
    settle();
    EXPECT_EQ(item("row")->property("decoratorName").toString(), "moneygreen");
    tap("homeButton");
    // A single tap on home ends at Schedules, so no list of stores was left beneath the summary.
    EXPECT_THAT(titles(), ElementsAre("Schedules"));

    openForm("steps", {0});
    signoff.enterManager("Dana Ruiz");
    tap("completeButton");
    // With the payroll confirmed beforehand, the signoff takes the visit past readyForPayroll
    // straight to readyForUpload.
    EXPECT_TRUE(listedVisit("steps")->summary->readyForUpload());
    EXPECT_EQ(signaturesOf("steps", 0) + signaturesOf("steps", 1), 2);
}

TEST_F(MassSignoffTest, AManagersEntriesAreOfferedAgainInThatStoreOnly) {
    // Joined with "or", so that EXPECT_FALSE rules out a leftover name as well as a leftover
    // signature.
    const auto isOffered = [this] { return textOf("managerNameInput") == "Dana Ruiz" || isShown("imageDisplay"); };
    // The second round opens the other store's form with nothing ticked. The entries must go there
    // too, so the ticked visits alone cannot decide whether they are kept.
    for (const QList<int>& rows : {QList<int>{0}, QList<int>{}}) {
        openForm("cards", {0});
        signoff.enterManager("Dana Ruiz");
        openForm("cards", {1});
        EXPECT_TRUE(isOffered());
        openForm("steps", rows);
        EXPECT_FALSE(isOffered());
    }

    openForm("cards", {0});
    signoff.enterManager("Dana Ruiz");
    tap("homeButton");
    // The form is opened again for the same store, so the missing entries can be put down to
    // CLEAR_DATA and not to a change of store.
    bus().dispatch(SetDataEvent::CLEAR_DATA);
    tap("signoffButton");
    waitForView("MassSignoffView");
    EXPECT_FALSE(isOffered());
}

TEST_F(MassSignoffTest, AContinueWithNothingTickedKeepsTheEntriesOfItsStore) {
    openForm("cards", {0});
    signoff.enterManager("Dana Ruiz");
    // Back to the ticks, which start empty on a screen built anew.
    for (const char* view : {"SignoffSummaryView", "SchedulesView"}) {
        tap("homeButton");
        waitForView(view);
    }
    // Continues with no row ticked. This passage through the summary must not count as a change of
    // store, or the name and signature would be gone further down.
    tap("continueButton");
    waitForView("SignoffSummaryView");
    tap("homeButton");
    waitForView("SchedulesView");
    tap(findAll("row").at(0));
    tap("continueButton");
    waitForView("SignoffSummaryView");
    tap("signoffButton");
    waitForView("MassSignoffView");
    EXPECT_EQ(textOf("managerNameInput"), "Dana Ruiz");
    EXPECT_TRUE(isShown("imageDisplay"));

    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Schedules"));
    EXPECT_EQ(signaturesOf("cards"), 1);
}

TEST_F(MassSignoffTest, OneSignatureThatCannotBeWrittenLeavesEveryVisitUnsigned) {
    // A plain file at the path of the folder keeps the folder from being created, so the signature
    // for snacks cannot be written while the one for cards could be.
    QFile obstacle(folderOf("snacks"));
    ASSERT_TRUE(FileUtil::writeFile(obstacle.fileName(), "in the way of the folder"));
    openForm("cards", {0, 1});
    signoff.enterManager("Dana Ruiz");
    tap("completeButton");
    EXPECT_TRUE(showsText("could not be stored"));
    for (const char* name : {"cards", "snacks"}) {
        EXPECT_TRUE(listedVisit(name)->summary->readyForSignoff());
        // The count for cards is the telling one: a signature written before the failure must not
        // stay behind.
        EXPECT_EQ(signaturesOf(name), 0);
    }

    ASSERT_TRUE(obstacle.remove());
    // The manager is not entered again, so the form has to keep its entries after a failure.
    tap("completeButton");
    for (const char* name : {"cards", "snacks"}) {
        EXPECT_TRUE(listedVisit(name)->summary->readyForPayroll());
        EXPECT_EQ(signaturesOf(name), 1);
    }
}

TEST_F(MassSignoffTest, APlanogramWhoseSignoffWasNeverSkippedHoldsUpTheWholeSignoffAndIsNamed) {
    PlanogramWork work(app->context().injector);
    // PhotosTaken is enough for the summary to report readyForSignoff, although the planogram has
    // not had its signoff skipped. The form therefore opens, and the refusal comes only on
    // completing it.
    work.workVisit(selectVisit("questions"), Stage::PhotosTaken);
    ASSERT_TRUE(listedVisit("questions")->summary->readyForSignoff());
    openForm("questions", {0});
    signoff.enterManager("Dana Ruiz");
    tap("completeButton");
    EXPECT_EQ(textOf("errorLabel"), NOT_SKIPPED + "\nCereal 24 ft");
    // A refusal has to release the buttons again, as the same form is completed further down.
    EXPECT_TRUE(isEnabled("completeButton") && isEnabled("homeButton"));
    EXPECT_TRUE(listedVisit("questions")->summary->readyForSignoff());
    EXPECT_EQ(signaturesOf("questions"), 0);

    const PlanogramPtr planogram = listedVisit("questions")->details->planograms[0];
    work.work(planogram, Stage::SignoffSkipped);
    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Schedules"));
    EXPECT_TRUE(listedVisit("questions")->summary->readyForPayroll());
    EXPECT_EQ(planogram->signoffName, "Dana Ruiz");
    EXPECT_EQ(planogram->selectedTotalTeamMinutes, PlanogramWork::MINUTES);
    // The date is the first one on offer, and the minutes are those of PlanogramWork: both come
    // from the skipped signoff, not from the form.
    EXPECT_EQ(planogram->selectedSignoffDateString, planogram->signoffDates.value(0));
}

TEST_F(MassSignoffTest, WithoutTitlesOnOfferNoneIsAskedForAndOnlyTheUnskippedPlanogramIsNamed) {
    PlanogramWork work(app->context().injector);
    const SchedulePtr visit = selectVisit("no-choices");
    work.work(visit->details->planograms[0], Stage::SignoffSkipped);
    work.work(visit->details->planograms[1], Stage::PhotosTaken);
    openForm("no-choices", {0});
    tap("completeButton");
    // No line asks for a title here, unlike the message for an empty form where titles are
    // offered. The first planogram was skipped, so only the second is named.
    EXPECT_THAT(textOf("errorLabel").split('\n'), ElementsAre("Must enter the manager's name.", "Must add a signature.",
                                                              NOT_SKIPPED, "Seasonal Shelf Strip"));

    // The name and the signature are entered one by one, because enterManager also deals with a
    // title and none is on offer here.
    signoff.enterSignoffText("managerNameInput", "Dana Ruiz");
    signoff.drawSignature();
    tap("completeButton");
    EXPECT_THAT(textOf("errorLabel").split('\n'), ElementsAre(NOT_SKIPPED, "Seasonal Shelf Strip"));
    EXPECT_EQ(signaturesOf("no-choices", 0) + signaturesOf("no-choices", 1), 0);

    work.work(visit->details->planograms[1], Stage::SignoffSkipped);
    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Schedules"));
    for (const PlanogramPtr& planogram : visit->details->planograms) {
        EXPECT_EQ(planogram->signoffName, "Dana Ruiz");
        // A title may be unset or set with empty data. Both count as no title, and both are sent
        // as an empty position.
        EXPECT_FALSE(planogram->selectedManagerTitle && !planogram->selectedManagerTitle->data.isEmpty());
        EXPECT_EQ(planogram->toQuestionsSendData().value("store_signoff_position"), "");
    }
    EXPECT_EQ(visit->details->planograms[0]->toQuestionsSendData().value("store_signoff_date"), "");
    EXPECT_TRUE(visit->summary->readyForPayroll());
}

TEST_F(MassSignoffTest, DatesChosenBeforeThePortalStoppedOfferingThemAreKeptForTheSignoffAndTheUpload) {
    PlanogramWork work(app->context().injector);
    work.work(selectVisit("steps")->details->planograms[1], Stage::SignedOff);
    // Remembers the date of the first planogram of each visit while it is still on offer, for
    // comparison after the offer has moved on.
    QHash<QString, QString> chosen;
    for (const char* name : {"steps", "cards", "quick"})
        chosen.insert(name, selectVisit(name)->details->planograms[0]->selectedSignoffDateString.value().data);

    // The portal's offer moves on past every date chosen, and the details are fetched again before a restart.
    portal.setToday(device.clock.now().date().addDays(5));
    for (const char* name : {"steps", "cards", "quick"}) {
        auto& model = get<SelectedScheduleModel>();
        const SchedulePtr visit = listedVisit(name);
        model.setSelectedSchedule(visit);
        model.loadSelectedSchedule();
        ASSERT_TRUE(waitUntil([&] { return !visit->loading; }));
        // Without this the test would prove nothing: a date still on offer would be found again
        // without having been kept.
        ASSERT_FALSE(LabelValueVO::findByData(visit->details->planograms[0]->signoffDates, chosen.value(name)));
    }
    launch();
    signIn();
    loadList();

    EXPECT_EQ(selectVisit("quick")->details->planograms[0]->toQuestionsSendData().value("store_signoff_date"),
              chosen.value("quick"));
    for (const char* name : {"steps", "cards"}) {
        SCOPED_TRACE(name);
        openForm(name, {0});
        signoff.enterManager("Dana Ruiz");
        tap("completeButton");
        EXPECT_THAT(titles(), ElementsAre("Schedules")) << textOf("errorLabel").toStdString();
        EXPECT_TRUE(listedVisit(name)->summary->readyForPayroll());
        // For steps this takes in the planogram signed on its own before, which must send the same
        // date as the one signed here.
        for (const PlanogramPtr& planogram : listedVisit(name)->details->planograms)
            EXPECT_EQ(planogram->toQuestionsSendData().value("store_signoff_date"), chosen.value(name));
    }
}

TEST_F(MassSignoffTest, APlanogramSignedOffWhenNoDatesWereOfferedDoesNotHoldUpTheSignoffOnceTheyAre) {
    PlanogramWork work(app->context().injector);
    const SchedulePtr visit = selectVisit("no-choices");
    work.work(visit->details->planograms[0], Stage::SignedOff);
    work.work(visit->details->planograms[1], Stage::SignoffSkipped);

    // Its own Signoff screen is closed by the signature, so nothing could give it a date now.
    portal.offerSignoffDates("no-choices", true);
    // Fetches the visit selected above, so no other visit may be selected in between.
    get<SelectedScheduleModel>().loadSelectedSchedule();
    ASSERT_TRUE(waitUntil([&] { return !visit->loading; }));
    ASSERT_FALSE(visit->details->planograms[0]->signoffDates.isEmpty());
    launch();
    signIn();
    loadList();

    openForm("no-choices", {0});
    signoff.enterSignoffText("managerNameInput", "Dana Ruiz");
    signoff.drawSignature();
    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Schedules")) << textOf("errorLabel").toStdString();
    EXPECT_TRUE(listedVisit("no-choices")->summary->readyForPayroll());
    // One signature image would be too few: the folder already held one from the planogram's own
    // signoff, and signaturesOf counts each matching file.
    EXPECT_EQ(signaturesOf("no-choices", 0), 2);
}

TEST_F(MassSignoffTest, APlanogramWhoseWorkOrderWentUpKeepsItsSignatureWhenANewDownloadAddsAnother) {
    PlanogramWork work(app->context().injector);
    const SchedulePtr visit = selectVisit("steps");
    const PlanogramPtr uploaded = visit->details->planograms[0];
    work.work(uploaded, Stage::SignedOff);
    ASSERT_TRUE(work.upload(uploaded));
    // Taken after the upload, as the exact list of files that the later signoff must leave as it
    // is.
    const QStringList sent = FormUtil::getImages(folderOf("steps"));

    portal.changeVisit("steps", [](portal::Visit& changed) {
        portal::Planogram added = changed.project.planograms.first();
        // The added planogram starts as a copy of the first, so it needs an id of its own to count
        // as another one.
        added.id = 990;
        added.name = "Counter Unit Extension";
        changed.project.planograms << added;
    });
    get<SelectedScheduleModel>().loadSelectedSchedule();
    ASSERT_TRUE(waitUntil([&] { return !visit->loading; }));
    ASSERT_EQ(visit->details->planograms.size(), 3);
    work.work(visit->details->planograms[2], Stage::SignoffSkipped);
    launch();
    signIn();
    loadList();

    openForm("steps", {0});
    signoff.enterManager("Dana Ruiz");
    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Schedules")) << textOf("errorLabel").toStdString();
    EXPECT_EQ(FormUtil::getImages(folderOf("steps")), sent);
    // Still the name that PlanogramWork signed with, not the one typed on the form. The two
    // signatures counted below belong to the other planograms.
    EXPECT_EQ(selectVisit("steps")->details->planograms[0]->signoffName, PlanogramWork::MANAGER);
    EXPECT_EQ(signaturesOf("steps", 1) + signaturesOf("steps", 2), 2);
    EXPECT_TRUE(listedVisit("steps")->summary->readyForPayroll());
}
