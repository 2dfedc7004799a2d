/*
 * Checks the list of visits: its rows and headers, the filter, the nearby list, failed loads, the
 * ways out of it, and runs that download several visits. Two plain tests first check how a visit
 * becomes a row and an icon, without starting the app. The screen tests then sign in, open the
 * list and act through ScheduleListPage. Texts and icons of the list are mostly read from the row
 * model, which also knows the rows out of view, and the drawn rows are asked for their own icon.
 * Download tests hold one of the portal's replies to look at the run half way, then release it and
 * wait for the end.
 */
#include "events/ModelUpdateEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/PropertiesDatabase.h"
#include "support/PlanogramWork.h"
#include "support/pages/EntryPages.h"
#include "support/pages/ScheduleListPage.h"
#include "utils/ServiceConfigUtil.h"
#include "views/general/mediators/ScheduleStatus.h"
#include "views/renderers/RowModel.h"
#include "views/renderers/ScheduleRow.h"
#include "vos/Properties.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QSignalSpy>

using testing::Each;
using testing::SizeIs;

namespace {

constexpr auto LIST = ServiceConfigUtil::ACTION_LIST_OF_SCHEDULES;
constexpr auto NEARBY = ServiceConfigUtil::ACTION_LIST_OF_LOCAL_SCHEDULES;
constexpr auto DETAILS = ServiceConfigUtil::ACTION_SCHEDULES_DETAILS;
constexpr auto READ_DOC = ServiceConfigUtil::ACTION_READ_DOC;

class ScheduleListTest : public ScreenTest {
protected:
    // Stops at the menu and leaves the list closed, so that a test can add visits or set a fault
    // before the first fetch.
    void SetUp() override {
        launch();
        signIn();
    }

    void openList() {
        EntryPages(*this).openFromMenu("Schedules");
        page.waitUntilIdle();
    }

    void reopenList() {
        // Needs no menu, so it also works from a screen that was opened on top of the list. The
        // app's models stay as they are, and the list is shown again from them.
        get<ApplicationStateModel>().popAll(ViewTitles::SCHEDULE_LIST_VIEW);
        settle();
        page.waitUntilIdle();
    }

    RowModel* model() { return item("list")->property("rows").value<RowModel*>(); }

    /// One field of the visits' rows or of the headers, in view or not.
    QStringList column(QString ListRow::*field, bool headers = false) {
        QStringList values;
        for (const ListRow& row : page.rows()) {
            // One test picks either kind: with headers false it keeps the rows of visits, with
            // headers true the separators.
            if (row.separator == headers)
                values << row.*field;
        }
        return values;
    }

    // Taken from the drawn row, while column() reads the model.
    QString iconOf(const SchedulePtr& visit) { return page.row(visit)->property("decoratorName").toString(); }
    QString title() { return get<ApplicationStateModel>().currentView(); }

    void waitUntilHeld() {
        // Exactly one reply must be held, so the test has to hold a single action. Settling
        // afterwards lets the screen show its waiting state before it is looked at.
        waitFor("a request", [this] { return portal.heldCount() == 1; });
        settle();
    }

    ScheduleListPage page{*this};
};

using DownloadRunTest = ScheduleListTest;

} // namespace

TEST(ScheduleRowTest, TheMessageLeavesOutWhatIsNotSet) {
    ScheduleVO visit;
    // With nothing but the state set, the message is that one word, without a comma or an empty
    // line for the missing parts.
    visit.storeState = "OH";
    EXPECT_EQ(ScreenTest::readable(scheduleRow(visit).message), "OH");

    visit.storeName = "Riverside";
    visit.currentSchedule = QDate(2026, 3, 7).startOfDay();
    visit.storeCity = "Dublin";
    visit.projectStatus = "Confirmed";
    visit.projectId = 41;
    EXPECT_EQ(ScreenTest::readable(scheduleRow(visit).lead), "Riverside");
    // Date, city and state share the first line, and the status and the project's number get a
    // line each. The store's name is in the lead and not in the message.
    EXPECT_EQ(ScreenTest::readable(scheduleRow(visit).message), "Mar-07, Dublin, OH\nConfirmed\nProject Id: 41");
}

TEST(ScheduleRowTest, TheIconTellsHowSoonAVisitIsDueAndWhetherItIsOnTheDevice) {
    const QDate today(2026, 3, 7);
    // An empty visit has no date, and it gets the red downloaded icon although no flag was set.
    EXPECT_EQ(ScheduleStatus::of({}, today).icon, "downloadedred");

    // Days from today and the colour expected: red for yesterday, yellow for today and tomorrow,
    // green from the day after.
    for (const auto& [days, color] : {std::pair(-1, QString("red")), {0, "yellow"}, {1, "yellow"}, {2, "green"}}) {
        ScheduleVO visit;
        // The last moment of the day is used, so that the date decides and not the hours: the end
        // of 6 March is less than a day before the end of 7 March and is still red.
        visit.currentSchedule = today.addDays(days).endOfDay();
        EXPECT_EQ(ScheduleStatus::of(visit, today).icon, color + "clock");
        visit.loading = true;
        EXPECT_EQ(ScheduleStatus::of(visit, today).icon, "downloading" + color);
        // The loading flag is still set here, so being on the device takes precedence over it.
        visit.availableOffline = true;
        EXPECT_EQ(ScheduleStatus::of(visit, today).icon, "downloaded" + color);
    }
}

TEST_F(ScheduleListTest, OneDateIsOpenAtATimeAndTheListIsFetchedOnce) {
    openList();
    // One icon for each of the five dates: the first is open and the others are closed.
    EXPECT_THAT(column(&ListRow::icon, true),
                ElementsAre("arrowDown", "arrowRight", "arrowRight", "arrowRight", "arrowRight"));
    EXPECT_THAT(column(&ListRow::label), SizeIs(5));

    // Finds a header by the count at its end, here the date with a single visit. Opening it closes
    // the first date, so one row remains.
    tapText(" (1)");
    EXPECT_THAT(column(&ListRow::key), ElementsAre(listedVisit("unconfirmed")->path()));

    tap("homeButton");
    openList();
    // The fourth date is open after the way home and back, so the choice outlives the screen. The
    // single LIST request shows that reopening does not fetch again.
    EXPECT_THAT(column(&ListRow::icon, true),
                ElementsAre("arrowRight", "arrowRight", "arrowRight", "arrowDown", "arrowRight"));
    EXPECT_THAT(portal.requests(LIST), SizeIs(1));
}

TEST_F(ScheduleListTest, ADateThatIsOpenedScrollsToTheTop) {
    // The extra visits make the list long enough to scroll.
    portal.addVisits(60, 2);
    openList();
    // The start of the header's text, up to the bracket before the count: on 7 March it is "Mar 08
    // (".
    const QString tomorrow = device.clock.now().addDays(1).toString("MMM dd (");
    tapText(tomorrow);
    const QQuickItem* header = itemWithText(tomorrow);
    // The header's top is measured within the list, and up to 30 pixels from the list's top edge
    // are allowed.
    EXPECT_NEAR(header->mapToItem(item("list"), {0, 0}).y(), 0, 30);
}

TEST_F(ScheduleListTest, TheFilterSearchesEveryDateAndKeepsEveryHeader) {
    openList();
    const SchedulePtr future = listedVisit("future");
    // Capitals show that case does not matter. The city and the store's number are searched as
    // well as its name.
    for (const QString& text : {QString("LAKEVIEW"), future->storeCity, QString::number(future->storeNumber)}) {
        type("filterText", text);
        EXPECT_THAT(column(&ListRow::key), ElementsAre(future->path())) << text.toStdString();
    }
    // Two visits share this project, so its name and its number each find both of them, on
    // different dates.
    for (const QString& text : {QString("clip strip"), QString::number(future->projectId)}) {
        type("filterText", text);
        EXPECT_THAT(column(&ListRow::key), ElementsAre(listedVisit("quick")->path(), future->path()));
    }
    type("filterText", "unconf");
    EXPECT_THAT(column(&ListRow::key), ElementsAre(listedVisit("unconfirmed")->path()));
    // While a filter is set all five headers are open, even those of dates without a match.
    EXPECT_THAT(column(&ListRow::icon, true), testing::AllOf(SizeIs(5), Each("arrowDown")));

    tap("clearSearchButton");
    EXPECT_THAT(column(&ListRow::key), SizeIs(5));
}

TEST_F(ScheduleListTest, NearbyShowsAllItsVisitsAndIsFetchedAtEachSwitch) {
    openList();
    for (int round = 0; round < 2; ++round) {
        // The button is named for the present state, so tapping the "off" one switches to the
        // nearby list.
        tap("locationOffButton");
        page.waitUntilIdle();
        EXPECT_THAT(column(&ListRow::key), SizeIs(get<SchedulesModel>().localList()->size()));
        EXPECT_FALSE(column(&ListRow::key).contains(listedVisit("future")->path()));
        tap("locationOnButton");
        EXPECT_THAT(column(&ListRow::key), SizeIs(5));
    }
    // Two rounds, two requests: the nearby list is fetched at each switch, while going back uses
    // the visits already loaded.
    EXPECT_THAT(portal.requests(NEARBY), SizeIs(2));
    EXPECT_THAT(portal.requests(LIST), SizeIs(1));
}

TEST_F(ScheduleListTest, AFailedLoadSaysWhyUntilARefreshSucceeds) {
    portal.fail(LIST, portal::Fault::ErrorReply);
    openList();
    EXPECT_EQ(textOf("errorLabel"), "The portal is closed for maintenance.");

    // The fault above was used up by the first load, so this refresh gets a proper reply, held
    // until the locked screen has been checked.
    portal.hold(LIST);
    tap("refreshButton");
    waitUntilHeld();
    for (const char* name : {"list", "homeButton", "refreshButton"})
        EXPECT_FALSE(isEnabled(name)) << name;

    portal.release();
    page.waitUntilIdle();
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_TRUE(isShown("row"));
}

TEST_F(ScheduleListTest, AListReplyWithoutARecordIsUnreadableUnlessItHoldsNothingAtAll) {
    openList();
    // Rows are on the screen first, so the notices below are seen to take their place.
    ASSERT_TRUE(isShown("row"));

    portal.reply(LIST, "Service temporarily unavailable\n");
    tap("refreshButton");
    page.waitUntilIdle();
    EXPECT_EQ(textOf("errorLabel"), "The portal's reply could not be read. Please try again.");
    EXPECT_TRUE(showsText("Your visits could not be loaded"));
    // An unreadable reply must not pass for an empty one, or the rep would take it that there is
    // no work.
    EXPECT_FALSE(showsText("No visits scheduled"));

    portal.reply(LIST, "!@");
    tap("refreshButton");
    page.waitUntilIdle();
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_TRUE(showsText("No visits scheduled"));
}

TEST_F(ScheduleListTest, WhileTheVisitsLoadTheEmptyListTurnsASpinnerAndIsNotFaded) {
    portal.hold(LIST);
    // Opened without openList(), which waits for the screen to be idle, and that cannot happen
    // while the reply is held.
    EntryPages(*this).openFromMenu("Schedules");
    waitUntilHeld();
    EXPECT_TRUE(showsText("Loading your visits"));
    EXPECT_TRUE(isShown("noticeSpinner"));
    EXPECT_FALSE(isEnabled("emptyNotice"));
    // The notice is disabled with the rest of the screen during a load, but must stay fully
    // opaque, since it is what tells the rep to wait.
    EXPECT_EQ(item("emptyNotice")->opacity(), 1);

    portal.release();
    page.waitUntilIdle();
    EXPECT_TRUE(isShown("row"));
    EXPECT_FALSE(isShown("noticeSpinner") || isShown("emptyNotice"));
}

TEST_F(ScheduleListTest, AVisitOpensAfreshOnItsSummaryOrElseToBeConfirmed) {
    // Another visit is selected, with a planogram, and a tab of the summary is stored, so the
    // checks below show that opening a visit resets both.
    PlanogramWork(app->context().injector).workVisit(selectVisit("quick"), Stage::Selected);
    ASSERT_TRUE(get<PropertiesDatabase>().write(Properties::SUMMARY_VIEW_STATE, "tasks"));
    openList();

    page.tapVisit(listedVisit("forms"));
    EXPECT_EQ(title(), "Summary");
    EXPECT_EQ(get<SelectedScheduleModel>().selectedSchedule(), listedVisit("forms"));
    EXPECT_FALSE(get<SelectedPlanogramModel>().selectedPlanogram());
    EXPECT_EQ(get<PropertiesDatabase>().read(Properties::SUMMARY_VIEW_STATE).toString(), "");

    reopenList();
    page.tapVisit(listedVisit("unconfirmed"));
    EXPECT_EQ(title(), "Reschedule Part One");
}

TEST_F(ScheduleListTest, FinishedWorkLeadsToTheMassSignoffAndThenToItsUpload) {
    openList();
    EXPECT_FALSE(isShown("massApproveButton"));

    PlanogramWork work(app->context().injector);
    work.workVisit(selectVisit("quick"), Stage::PhotosTaken);
    ASSERT_TRUE(get<SelectedScheduleModel>().saveSelectedSchedule());
    // The work was done behind the screen's back, so the list is shown again to pick it up.
    reopenList();
    EXPECT_EQ(iconOf(listedVisit("quick")), "downloadedred");
    tap("massApproveButton");
    EXPECT_EQ(title(), "Signoff Stores");

    work.workVisit(selectVisit("quick"), Stage::SignedOff);
    ASSERT_TRUE(get<SelectedScheduleModel>().skipPayroll());
    // A new launch shows that the signed-off work was stored, since nothing is left in memory from
    // before.
    launch();
    signIn();
    openList();
    EXPECT_FALSE(isShown("massApproveButton"));
    page.tapUpload(listedVisit("quick"));
    EXPECT_EQ(title(), "Uploading");
    // The upload button goes straight to the upload and does not open the visit's summary on the
    // way.
    EXPECT_FALSE(get<ApplicationStateModel>().viewStack().contains("Summary"));
    EXPECT_TRUE(listedVisit("quick")->loaded);
}

TEST_F(DownloadRunTest, MarksFlipAtEveryTapAndOutliveTheScreen) {
    const SchedulePtr downloaded = selectVisit("quick");
    const SchedulePtr visit = listedVisit("forms");
    openList();
    tap("addToQueueButton");
    EXPECT_FALSE(isEnabled("refreshButton"));

    page.tapVisit(downloaded);
    // A visit that is already on the device shows a mark that a tap does not change, so it is not
    // part of the run.
    EXPECT_EQ(iconOf(downloaded), "checkeddisabled");
    // Three taps, starting unmarked, leave the visit marked, which the count after reopening
    // relies on.
    for (const char* icon : {"checked", "unchecked", "checked"}) {
        page.tapVisit(visit);
        EXPECT_EQ(iconOf(visit), icon);
    }

    reopenList();
    tap("addToQueueButton");
    EXPECT_EQ(textOf("completeButton"), "Download 1 Visit");
    // Takes the one mark away, so completing has nothing to download and the screen does not
    // become busy.
    page.tapVisit(visit);
    tap("completeButton");
    EXPECT_FALSE(isShown("completeButton"));
    EXPECT_FALSE(isShown("busyIndicator"));
}

TEST_F(DownloadRunTest, EachVisitIsFollowedByItsDocumentsBeforeTheNextStarts) {
    openList();
    const ScheduleList visits{listedVisit("questions"), listedVisit("forms")};
    // Drops the requests made so far, so that the first four looked at below are those of this
    // run.
    portal.clearRequests();
    portal.hold(DETAILS);
    page.download(visits);
    waitUntilHeld();
    // During the run the list holds just the visits being downloaded: the first is loading and the
    // second still waits.
    EXPECT_THAT(column(&ListRow::decorator), ElementsAre("downloadingyellow", "yellowclock"));
    EXPECT_THAT(column(&ListRow::icon), Each(""));
    EXPECT_FALSE(isEnabled("homeButton"));

    device.lifeCycle.leaveAndReturn();
    portal.release();
    page.waitUntilIdle();
    QStringList actions;
    for (const portal::Request& request : portal.requests())
        actions << request.action;
    // The first visit's document is read and downloaded before the second visit's details are
    // asked for.
    EXPECT_THAT(actions.first(4), ElementsAre(DETAILS, READ_DOC, portal::DOWNLOAD, DETAILS));
    EXPECT_THAT(portal.requests(DETAILS), SizeIs(2));
    for (const SchedulePtr& visit : visits)
        EXPECT_EQ(iconOf(visit), "downloadedyellow");
    EXPECT_FALSE(isShown("errorLabel"));
}

TEST_F(DownloadRunTest, WhatFailsIsToldAndTheRunGoesOn) {
    openList();
    // Each fault meets one request: the first visit's details, and the first document that is
    // downloaded afterwards.
    portal.fail(DETAILS, portal::Fault::ErrorReply);
    portal.fail(portal::DOWNLOAD, portal::Fault::Http500);
    const SchedulePtr failing = listedVisit("quick");
    page.download({failing, listedVisit("questions"), listedVisit("forms")});
    page.waitUntilIdle();

    // A single failed visit is named with its store and the portal's reason. Failed documents are
    // told in a line of their own.
    EXPECT_EQ(textOf("errorLabel"), failing->projectName + " at " + failing->storeName +
                                        " could not be downloaded. The portal is closed for maintenance.\n"
                                        "Some training documents could not be downloaded.");
    EXPECT_EQ(iconOf(failing), "yellowclock");
    EXPECT_TRUE(listedVisit("forms")->availableOffline);
    EXPECT_THAT(portal.requests(DETAILS), SizeIs(3));

    // With the portal gone both visits fail, and the message gives their number instead of their
    // names.
    portal.stop();
    page.download({failing, listedVisit("steps")});
    page.waitUntilIdle();
    EXPECT_TRUE(textOf("errorLabel").startsWith("2 visits could not be downloaded."));
}

TEST_F(DownloadRunTest, NoSecondRunStartsUntilTheFirstHasItsDetailsAndDocuments) {
    openList();
    // Another run would drop the visit being loaded, whose mark is gone by then, and its failure.
    portal.hold(DETAILS);
    page.download({listedVisit("forms")});
    waitUntilHeld();
    EXPECT_FALSE(isEnabled("addToQueueButton"));
    portal.release();
    page.waitUntilIdle();
    EXPECT_TRUE(isEnabled("addToQueueButton"));

    // The last visit's documents come while the list can be used again.
    portal.hold(portal::DOWNLOAD);
    const SchedulePtr last = listedVisit("questions");
    page.download({last});
    waitUntilHeld();
    // In this phase the details are in and the documents are still coming: the screen can be used
    // and left, but the queue button stays locked.
    EXPECT_FALSE(isShown("busyIndicator"));
    EXPECT_TRUE(isEnabled("homeButton"));
    EXPECT_FALSE(isEnabled("addToQueueButton"));
    portal.release();
    // The button itself is waited for, because the busy indicator has gone already.
    waitFor("the queue button", [this] { return isEnabled("addToQueueButton"); });
    EXPECT_THAT(portal.requests(DETAILS), SizeIs(2));
    EXPECT_EQ(iconOf(last), "downloadedyellow");
    EXPECT_FALSE(isShown("errorLabel"));
}

TEST_F(DownloadRunTest, LeavingTheScreenEndsTheRunAndKeepsTheOtherMarks) {
    openList();
    portal.hold(DETAILS);
    const SchedulePtr first = listedVisit("quick");
    const SchedulePtr second = listedVisit("forms");
    page.download({first, second});
    waitUntilHeld();

    // Opened directly, since the home button is locked during a run.
    openScreen(ViewTitles::CLEAR_DATA_VIEW);
    portal.release();
    // The request already on its way is still finished and its visit kept, while the second visit
    // is not started and stays marked for a later run.
    waitFor("the details", [&] { return first->availableOffline; });
    EXPECT_FALSE(second->loading);
    EXPECT_TRUE(second->queuedForLoading);
}

TEST_F(DownloadRunTest, OfTwoThousandVisitsOnlyThoseInViewExistAndProgressRedrawsOne) {
    portal.addVisits(2000);
    openList();
    ASSERT_GT(model()->rowCount(), 2000);
    // The model knows all the rows, but row items exist only for about what fits in the view.
    EXPECT_LT(findAll("row").size(), 20);

    portal.hold(portal::DOWNLOAD);
    const SchedulePtr visit = listedVisit("questions");
    page.download({visit});
    waitUntilHeld();
    // The spy starts after the screen has settled, so changes from the start of the run are not
    // counted.
    const QSignalSpy redrawn(model(), &RowModel::dataChanged);
    bus().dispatch(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE, {.loaded = 1, .total = 4});
    ASSERT_EQ(redrawn.size(), 1);
    // The signal carries the first and the last row changed. The two are equal, so a single row is
    // redrawn.
    EXPECT_EQ(redrawn[0][0], redrawn[0][1]);
    // One part of four loaded gives 1 / 4 = 0.25.
    EXPECT_EQ(item("progressLine", page.row(visit))->property("value"), 0.25);
}
