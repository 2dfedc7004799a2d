/*
 * Drives the summary of a visit through its tabs and the screens above it, against a scripted
 * portal. A visit is selected with pick where the summary has to do the download itself, or with
 * selectVisit where the details have to be there already; one test selects nothing. Faults and
 * holds are laid on the portal before the step that sends the request. Covering the summary with
 * another screen keeps it, while popAllToSummary builds a new one, and several tests turn on that
 * difference.
 */
#include "SummaryFixture.h"
#include "models/DocumentFetcher.h"
#include "services/local/PropertiesDatabase.h"
#include "support/WebSteps.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/Properties.h"

#include <QDir>

namespace {

const QString DETAILS = ServiceConfigUtil::ACTION_SCHEDULES_DETAILS;

class SummaryTest : public SummaryFixture {
protected:
    int selectedTab() { return item("tabbedViewNavigator")->property("currentIndex").toInt(); }
    // entryList sorts by name unless told otherwise, which lets a test compare the files in a
    // fixed order; a folder that is missing gives an empty list.
    QStringList storedDocuments() { return QDir(documentsPath("dravlin/training")).entryList(QDir::Files); }
};

} // namespace

TEST_F(SummaryTest, ShowsTheListedFieldsUntilTheDetailsArrive) {
    pick("quick");
    ASSERT_TRUE(get<PropertiesDatabase>().write(Properties::SUMMARY_VIEW_STATE, "tasks"));
    portal.hold(DETAILS);
    openScreen(ViewTitles::SUMMARY_VIEW);
    waitFor("the request", [&] { return portal.heldCount() == 1; });
    EXPECT_EQ(textOf("projectNameLabel"), "Battery Clip Strip Check");
    EXPECT_TRUE(isShown("busyIndicator"));
    EXPECT_FALSE(isShown("workorderTab"));

    // Neither a return from the background nor from another screen asks again.
    device.lifeCycle.leaveAndReturn();
    openScreen(ViewTitles::CHECKLIST_VIEW);
    goBack();
    portal.release();
    EXPECT_EQ(textOf("workorderTab"), "Work Order");
    EXPECT_TRUE(isShown("statusLabel"));
    EXPECT_FALSE(isShown("busyIndicator"));
    EXPECT_EQ(portal.requests(DETAILS).size(), 1);

    openScreen(ViewTitles::CHECKLIST_VIEW);
    goBack();
    EXPECT_EQ(selectedTab(), 0);

    tap("homeButton");
    EXPECT_THAT(get<ApplicationStateModel>().viewStack(), ElementsAre(ViewTitles::SCHEDULE_LIST_VIEW));
}

TEST_F(SummaryTest, AFailedLoadShowsItsTextAndCanBeTriedAgain) {
    pick("quick");
    // The fault is spent on one request, so the tap on retryButton further down gets through with
    // nothing reset.
    portal.fail(DETAILS, portal::Fault::DropBefore);
    openScreen(ViewTitles::SUMMARY_VIEW);
    EXPECT_EQ(textOf("errorLabel"), "Network connection not available to the Internet");
    summary.showTasks();
    EXPECT_TRUE(isShown("emptyNotice"));
    summary.showDetails();
    EXPECT_EQ(textOf("projectNameLabel"), "Battery Clip Strip Check");
    EXPECT_FALSE(isShown("workorderTab") || isShown("scheduleButton") || isShown("busyIndicator"));

    tap("retryButton");
    summary.showWorkOrder();
    EXPECT_EQ(summary.steps().size(), 2);
    EXPECT_FALSE(isShown("errorLabel"));
}

TEST_F(SummaryTest, TheThirdTabIsForTheLeadOfAnOpenVisit) {
    const SchedulePtr visit = selectVisit("quick");
    // Each row holds the lead flag, the status, the caption and whether the tab is enabled. 349999
    // and 350000 are the two sides of the limit: from 350000 on the caption is Completed for the
    // lead and for others alike, and below it someone who is not the lead gets an empty caption.
    const QList<std::tuple<bool, int, QString, bool>> cases{
        {true, 200000, "Work Order", true}, {true, 349999, "Work Order", true},  {true, 350000, "Completed", false},
        {false, 200000, "", false},         {false, 400000, "Completed", false},
    };
    // No tab is tapped in the loop, so this stored state is what brings up the work order, and
    // completeButton with it, in each rebuilt summary where the tab is enabled.
    ASSERT_TRUE(get<PropertiesDatabase>().write(Properties::SUMMARY_VIEW_STATE, "workorder"));
    for (const auto& [lead, status, caption, enabled] : cases) {
        SCOPED_TRACE(status);
        visit->teamLead = lead;
        visit->details->projectStatusId = status;
        popAllToSummary();
        EXPECT_EQ(textOf("workorderTab"), caption);
        EXPECT_EQ(isEnabled("workorderTab"), enabled);
        EXPECT_EQ(isShown("completeButton"), enabled);
    }
}

TEST_F(SummaryTest, ComesBackOnTheTabThatWasLeft) {
    selectVisit("quick");
    summary.open();
    // A QPointer turns null when its item is destroyed, so the comparison in the first loop proves
    // that the covered summary kept its very tabs instead of building them again.
    const QPointer<QQuickItem> tabs = item("tabbedViewNavigator");
    const QList<std::pair<QString, QString>> contents{
        {"tasksTab", "reviewGroup"}, {"workorderTab", "completeButton"}, {"detailsTab", "mapButton"}};

    for (const auto& [tab, content] : contents) {
        tap(tab);
        openScreen(ViewTitles::CHECKLIST_VIEW);
        EXPECT_FALSE(isShown(content));
        goBack();
        EXPECT_TRUE(isShown(content));
        EXPECT_EQ(item("tabbedViewNavigator"), tabs);
    }
    for (const auto& [tab, content] : contents) {
        tap(tab);
        popAllToSummary();
        EXPECT_TRUE(isShown(content));
    }
}

TEST_F(SummaryTest, ATabSleepsWhileTheSummaryIsCovered) {
    const SchedulePtr visit = selectVisit("quick");
    summary.open();
    const QPointer<QQuickItem> store = item("storeLabel");
    openScreen(ViewTitles::CHECKLIST_VIEW);
    visit->storeName = "Renamed";
    pick("quick");
    settle();
    // The label must still exist: the old text has to mean that the tab slept, and property would
    // be called through a null pointer if the item were gone.
    ASSERT_TRUE(store);
    EXPECT_NE(store->property("text"), "Renamed");

    goBack();
    EXPECT_EQ(textOf("storeLabel"), "Renamed");
    visit->storeName = "Renamed again";
    pick("quick");
    EXPECT_EQ(textOf("storeLabel"), "Renamed again");
}

TEST_F(SummaryTest, FetchesEachDocumentOnceAndPassesOverAFailure) {
    pick("steps");
    // The fault hits the first of the three downloads. The other two still arrive, which leaves
    // two files, and the failed one is not tried again: three documents at two requests each make
    // the six actions below.
    portal.fail(portal::DOWNLOAD, portal::Fault::Http500);
    summary.open();
    waitFor("the documents", [&] { return !get<DocumentFetcher>().current(); });
    EXPECT_THAT(storedDocuments(), ElementsAre("kit-parts.csv", "ladder-safety.txt"));

    QStringList actions;
    for (const portal::Request& request : portal.requests().last(6))
        actions << request.action;
    EXPECT_THAT(actions, ElementsAre("readDoc", "download", "readDoc", "download", "readDoc", "download"));
    EXPECT_FALSE(isShown("busyIndicator"));

    // A visit that is on the device is opened without the network.
    popAllToSummary();
    // The count of three below includes the failed document, so a rebuilt summary does not ask for
    // that one again either.
    EXPECT_FALSE(get<DocumentFetcher>().current());
    EXPECT_EQ(portal.requests("readDoc").size(), 3);
}

TEST_F(SummaryTest, EveryScreenStandsWithNothingSelected) {
    openScreen(ViewTitles::SUMMARY_VIEW);
    EXPECT_TRUE(showsText("No visit is open"));
    summary.showTasks();
    for (const QString title :
         {ViewTitles::REVIEW_VIEW, ViewTitles::TEAM_LIST_VIEW, ViewTitles::TEAM_VIEW,
          ViewTitles::TRAINING_MATERIALS_LIST_VIEW, ViewTitles::TRAINING_MATERIALS_VIEW, ViewTitles::DOC_VIEW}) {
        openScreen(title);
        EXPECT_NE(currentView(), "SummaryView");
        tap("homeButton");
        EXPECT_EQ(currentView(), "SummaryView");
    }
}

TEST_F(SummaryTest, ThePortalsWorkOrderKeepsWhatWasTypedIntoIt) {
    selectVisit("online");
    summary.open();
    EXPECT_THAT(portal.requests("work_order_online"), IsEmpty());
    summary.showWorkOrder();
    // A variable set in the page serves as a marker: a reload would wipe it, so finding it after
    // the tab change, the cover and the background return proves that the page stayed loaded.
    runInPage(item("viewport"), "window.typed = 'four facings'");
    EXPECT_EQ(portal.last("work_order_online").value("order_control_id_no"), "60110");
    EXPECT_EQ(findAll("actionBar").size(), 1);
    EXPECT_FALSE(isShown("completeButton"));

    summary.showTasks();
    openScreen(ViewTitles::CHECKLIST_VIEW);
    goBack();
    summary.showWorkOrder();
    device.lifeCycle.leaveAndReturn();
    EXPECT_EQ(runInPage(item("viewport"), "window.typed"), "four facings");
    EXPECT_EQ(portal.requests("work_order_online").size(), 1);

    popAllToSummary();
    EXPECT_FALSE(pageText(item("viewport")).isEmpty());
}
