/*
 * Checks how visits are listed, grouped by day, reloaded and restored from the database, and how
 * long a held sign-off lasts. Some tests hand a ready list straight to the model, others load it
 * from the test portal and start the app again to see what was stored. A visit object is shared
 * between the portal's list, the local list and the selection, so changes made through one have to
 * be seen in the others.
 */
#include "models/SchedulesModel.h"

#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "vos/ScheduleVO.h"
#include "vos/SignoffEntries.h"

namespace {

constexpr char LIST[] = "i_field_portal_schedule_review";

// An invalid day gives an invalid date and time, which makes the visit an undated one.
SchedulePtr visit(const QString& name, QDate day, int projectId = 1, const QString& status = "Confirmed") {
    auto schedule = std::make_shared<ScheduleVO>();
    schedule->projectName = name;
    schedule->currentSchedule = day.startOfDay();
    schedule->projectId = projectId;
    schedule->projectStatus = status;
    return schedule;
}

// Flattens the list for comparison: a text row is a heading and shows as it is, a visit shows its
// project name.
QString shown(const DatedList& list) {
    QStringList rows;
    for (const DatedRow& row : list)
        rows << (row.index() == 0 ? std::get<QString>(row) : std::get<SchedulePtr>(row)->projectName);
    return rows.join('|');
}

struct SchedulesModelTest : AppTest {
    SchedulesModelTest() {
        startApp();
        signIn();
    }

    SchedulesModel& model() { return get<SchedulesModel>(); }
    SelectedScheduleModel& selection() { return get<SelectedScheduleModel>(); }
};

} // namespace

TEST_F(SchedulesModelTest, GroupsByDayAndOpensOneDateAtATime) {
    const ScheduleList list{visit("d", {2031, 3, 9}, 1, "unconfirmed"),
                            visit("c", {2031, 3, 7}, 2, "Unconfirmed"),
                            visit("a", {2031, 3, 7}, 2),
                            visit("undated", {}),
                            visit("z", {2031, 3, 7}, 1, "unconfirmed"),
                            visit("next year", {2032, 3, 9})};
    model().listComplete(list);
    EXPECT_EQ(model().list(), list);
    // The number in a heading counts the unconfirmed visits, whatever their case: March 7 has
    // three visits, of which z and c count, hence (2). Within a day the project id comes first and
    // the name second, so z of project 1 precedes a and c of project 2. The same day of another
    // year gets its own heading.
    EXPECT_EQ(shown(model().unfilteredDatedList()), " (0)|undated|Mar 07 (2)|z|a|c|Mar 09 (1)|d|Mar 09 (0)|next year");
    // Without a choice the first day that has a date is open, here March 7. The undated group
    // stays closed although it stands first.
    const QString firstOpened = " (0)|Mar 07 (2)|z|a|c|Mar 09 (1)|Mar 09 (0)";
    EXPECT_EQ(shown(model().datedList()), firstOpened);
    EXPECT_EQ(model().listOpenedDate(), "Mar 07");

    // The count does not matter for the match: both March 9 headings open, the one with (1) and
    // next year's with (0).
    EXPECT_EQ(shown(model().updateDatedListWithDate("Mar 09 (1)")),
              " (0)|Mar 07 (2)|Mar 09 (1)|d|Mar 09 (0)|next year");
    EXPECT_EQ(model().listOpenedDate(), "Mar 09 (1)");
    // A heading without a date cannot be opened, so the list falls back to its first choice.
    EXPECT_EQ(shown(model().updateDatedListWithDate(" (0)")), firstOpened);
    EXPECT_EQ(model().listOpenedDate(), "Mar 07");
}

TEST_F(SchedulesModelTest, AFailedLoadLeavesNoListAndGivesItsText) {
    loadList();
    EventLog changes(bus(), ModelUpdateEvent::SCHEDULE_LIST_CHANGE);
    EventLog failures(bus(), ModelUpdateEvent::SCHEDULE_LIST_LOADING_FAILED);
    portal.fail(LIST, portal::Fault::ErrorReply);
    model().getList();
    ASSERT_TRUE(failures.waitFor());

    EXPECT_THAT(failures.events, ElementsAre("The portal is closed for maintenance."));
    // Both changes come without a list, so the visits loaded before do not linger beside the
    // failure text.
    EXPECT_THAT(changes.events, ElementsAre(std::nullopt, std::nullopt));
    EXPECT_FALSE(model().loading());
    EXPECT_THAT(model().updateDatedListWithDate(), IsEmpty());
}

TEST_F(SchedulesModelTest, AVisitIsOneObjectInBothListsAndAcrossReloads) {
    const SchedulePtr steps = selectVisit("steps");
    steps->workorderConfirmation = "W-17";
    selection().setSelectedSchedule(nullptr);

    model().getLocalList();
    ASSERT_TRUE(waitUntil([&] { return model().localList().has_value(); }));
    EXPECT_TRUE(model().localList()->contains(steps));

    const QByteArray records = portal.last(LIST).reply;
    // The same records twice over make the portal list the visit two times. It must come out once,
    // as the object already held, with what was set on it locally.
    portal.reply(LIST, records + "\n" + records);
    EXPECT_EQ(loadList().count(steps), 1);
    EXPECT_EQ(steps->workorderConfirmation, "W-17");
    EXPECT_TRUE(steps->loaded && steps->details);
}

TEST_F(SchedulesModelTest, ARowThatCouldNotBeReadIsNeverWrittenOver) {
    selectVisit("steps");
    ASSERT_TRUE(selection().confirmPayroll("Done"));
    startApp();
    signIn();

    SchedulePtr steps;
    {
        // The list is built while the visit's row cannot be read, so the visit does not know that
        // its payroll is done.
        const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), "schedules");
        steps = listedVisit("steps");
    }
    EXPECT_FALSE(steps->payrollComplete);
    // Saving now would replace the stored payroll with the default value, so it is refused.
    EXPECT_FALSE(selection().saveSchedule(steps));

    // The table is back, and selecting the visit reads its row again. From then on it may be
    // saved.
    selection().setSelectedSchedule(steps);
    EXPECT_TRUE(steps->payrollComplete && steps->availableOffline);
    EXPECT_TRUE(selection().saveSelectedSchedule());
}

TEST_F(SchedulesModelTest, AVisitWhoseStoredDetailsAreDamagedIsDownloadedAgain) {
    selectVisit("steps");
    ASSERT_TRUE(selection().skipPayroll());
    // Only the details column is spoilt. The skipped payroll in the same row has to survive, as
    // the last check shows.
    runSql(get<DatabaseConnection>(), "UPDATE schedules SET details = x'0102'");
    startApp();
    signIn();

    EXPECT_FALSE(listedVisit("steps")->availableOffline);
    const SchedulePtr steps = selectVisit("steps");
    EXPECT_TRUE(steps->details && steps->payrollSkipped);
}

TEST_F(SchedulesModelTest, AManagersSignoffIsKeptForThatStoreOnly) {
    const ScheduleList store{listedVisit("cards"), listedVisit("snacks"), listedVisit("snacks-again")};
    const ScheduleList another{listedVisit("quick")};
    model().setMassSignoffList({store[0]}, store);
    model().massSignoffHold = std::make_shared<SignoffEntries>();
    // Nothing is ticked, but the second list still tells which store is meant, so the held
    // sign-off stays.
    model().setMassSignoffList({}, store);
    EXPECT_TRUE(model().massSignoffHold) << "nothing ticked in the same store";
    model().setMassSignoffList({store[1], store[2]}, store);
    EXPECT_TRUE(model().massSignoffHold);

    model().setMassSignoffList({}, another);
    EXPECT_FALSE(model().massSignoffHold) << "nothing ticked in another store";
    // Held anew, now for the other store: ticking there keeps it, and going back to the first
    // store drops it.
    model().massSignoffHold = std::make_shared<SignoffEntries>();
    model().setMassSignoffList(another, another);
    EXPECT_TRUE(model().massSignoffHold);
    model().setMassSignoffList({store[0]}, store);
    EXPECT_FALSE(model().massSignoffHold);
}
