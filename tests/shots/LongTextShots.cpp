#include "shots/ShotTest.h"
#include "support/PlanogramScreenTest.h"
#include "support/pages/EntryPages.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SummaryPage.h"
#include "views/components/PortalText.h"

#include <QAccessible>
#include <QQuickWindow>

namespace {

/// Longer than the portal's words are ever shown, with a space now and then as a name would have.
QString longText(const QString& words) {
    QString text;
    while (text.size() < 6000)
        text += words + ' ';
    return text;
}

class LongTextShots : public PlanogramScreenTest<ShotTest> {
protected:
    /// Whether the rep sees the item on the phone without scrolling.
    bool inView(QQuickItem* item) {
        const QRectF place = item->mapRectToScene({{}, item->size()});
        return place.height() > 0 && QRectF({}, window()->size()).contains(place);
    }

    EntryPages entry{*this};
    ScheduleListPage list{*this};
    SummaryPage summary{*this};
};

} // namespace

// On a phone, each screen stays as usable as with short texts: what the portal says folds to a few lines, and a tap
// unfolds it.
TEST_F(LongTextShots, APortalsLongWordsFoldAndLeaveEveryControlInView) {
    const QString visit = portal.addVisit().name;
    portal.changeVisit(visit, [](portal::Visit& changed) {
        changed.store.name = longText("Westfork Plaza");
        changed.store.address = longText("Long Road");
        changed.project.name = longText("Shelf Review");
        changed.project.description = longText("Review every shelf.");
        QString& content = changed.project.planograms.first().content;
        content.replace("Is check 1 in order?", longText("Is check 1 in order?"));
    });
    launch();
    signIn();
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    const SchedulePtr listed = listedVisit(visit);
    EXPECT_LT(list.row(listed)->height(), window()->height() / 4);
    shot("LongText-ScheduleList");

    list.tapVisit(listed);
    waitForView("SummaryView");
    summary.showWorkOrder();
    shot("LongText-Steps");
    EXPECT_TRUE(inView(item("renderersGroup")));
    EXPECT_TRUE(inView(item("completeButton")));
    QQuickItem* store = item("storeLabel");
    const qreal folded = store->height();
    tap(store);
    EXPECT_GT(store->height(), 10 * folded);
    EXPECT_FALSE(store->property("truncated").toBool());
    tap(store);
    EXPECT_EQ(store->height(), folded);

    summary.showDetails();
    shot("LongText-Details");
    EXPECT_TRUE(inView(item("mapButton")));
    EXPECT_TRUE(inView(item("scheduleButton")));

    ASSERT_TRUE(planograms().setSelectedPlanogram(listed->details->planograms.constFirst()));
    state().popAll(ViewTitles::PLANOGRAM_VIEW);
    pages.openQuestions();
    shot("LongText-Question");
    EXPECT_TRUE(inView(item("radioButton")));
    EXPECT_TRUE(inView(item("nextButton")));
}

// The store's name folds on its own, and the date, the city, the status and the project's id below it stay whole, on
// the screen and in what a screen reader is told of the row.
TEST_F(LongTextShots, AStoreNameFoldsAloneAndLeavesTheScheduleRowsFactsWhole) {
    const QString visit = portal.addVisit().name;
    portal.changeVisit(visit, [](portal::Visit& changed) { changed.store.name = longText("Westfork Plaza"); });
    launch();
    signIn();
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    const SchedulePtr listed = listedVisit(visit);
    QQuickItem* row = list.row(listed);

    const QString facts = readable(item("messageDisplay", row)->property("text").toString());
    const QString told = readable(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Description));
    EXPECT_FALSE(item("messageDisplay", row)->property("truncated").toBool());
    for (const QString& fact : {listed->currentSchedule.toString("MMM-dd"), listed->storeCity, listed->projectStatus,
                                "Project Id: " + QString::number(listed->projectId)}) {
        ASSERT_FALSE(fact.isEmpty());
        EXPECT_TRUE(facts.contains(fact)) << fact.toStdString();
        EXPECT_TRUE(told.contains(fact)) << fact.toStdString();
    }
    EXPECT_TRUE(told.startsWith(listed->storeName.left(PortalText::SHOWN_LENGTH)));
    EXPECT_LT(row->height(), window()->height() / 4);
    shot("LongText-ScheduleRow");
}
