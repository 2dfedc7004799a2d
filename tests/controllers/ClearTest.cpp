/*
 * Checks that a clear, or the closing of one visit, removes stored rows and files together or
 * leaves them all. Tests fill a visit's tables and folders through work(), request a clear by
 * event, and then look at the database and the disk directly. Database faults and locked folders
 * last as long as the block that holds them, so a test can fail one clear and let the next
 * succeed. A database failure undoes the whole clear, whereas files that cannot be deleted do not
 * stop it and are remembered for the next start.
 */
#include "controllers/ClearCommands.h"
#include "events/ClearEvent.h"
#include "events/SetDataEvent.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "support/LockedFolders.h"
#include "vos/Properties.h"
#include "vos/ScheduleDetailsVO.h"

namespace {

// tablesHolding() keeps this order, so its result can be compared with the list directly. A table
// added here also needs a row from work().
const QStringList VISIT_TABLES{"answers", "forms", "formitems", "planograms", "scans", "schedules", "teammembers"};

struct ClearTest : AppTest {
    ClearTest() {
        startApp();
        signIn();
    }

    SelectedScheduleModel& model() { return get<SelectedScheduleModel>(); }
    // The clear runs within the dispatch, so its effects can be checked on the next line.
    void clear() { bus().dispatch(SetDataEvent::CLEAR_DATA); }

    QString addFile(const QString& path) {
        EXPECT_TRUE(FileUtil::writeFile(documentsPath("dravlin/" + path), "x"));
        return documentsPath("dravlin/" + path);
    }

    /// Gives the visit a row in every table, and a photo, whose path is returned.
    QString work(const SchedulePtr& visit) {
        const auto addRow = [&](auto& table, auto row) {
            // Copies just the key part of the visit into the row, which ties the row to that visit
            // and leaves its other fields alone.
            static_cast<ScheduleKey&>(row) = *visit;
            EXPECT_TRUE(table.create(row));
        };
        AnswerTO answer;
        answer.label = "Yes";
        const auto& tables = get<VisitTables>();
        addRow(tables.answers, answer);
        addRow(tables.forms, FormTO{.type = "Orders"});
        addRow(tables.formItems, FormItemTO{.type = "Orders"});
        addRow(tables.planograms, PlanogramTO());
        addRow(tables.scans, ScanTO{.scan = "1"});
        // The rows above go straight into their tables; those of schedules and teammembers are
        // left to the model.
        EXPECT_TRUE(model().confirmPayroll({}));
        return addFile("planograms/" + visit->path() + "/1/images/1.jpg");
    }

    // Rows are found by orderControlId alone, so visits that a test compares must differ in it.
    QStringList tablesHolding(const SchedulePtr& visit) {
        QStringList tables = VISIT_TABLES;
        tables.removeIf([&](const QString& table) {
            const QString sql =
                QString("SELECT id FROM %1 WHERE orderControlId = %2").arg(table).arg(visit->orderControlId);
            return runSql(get<DatabaseConnection>(), sql).isEmpty();
        });
        return tables;
    }
};

} // namespace

TEST_F(ClearTest, DeletesTheDaysWorkAndNothingCanBringItBack) {
    const SchedulePtr visit = selectVisit("steps");
    const QStringList files{work(visit), addFile("training/guide.pdf"), addFile("docs/old.pdf")};
    // Holds back the reply to the IVR request, so that it arrives after the clear.
    portal.hold("action_set_ivr_info");
    model().confirmIvr(1, 0);
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));

    clear();
    EXPECT_FALSE(model().selectedSchedule() || model().loading() || get<SchedulesModel>().list());
    portal.release();
    // The old pointer is still valid here, but the model refuses to store a visit that has been
    // cleared.
    EXPECT_FALSE(model().saveSchedule(visit));
    EXPECT_FALSE(listedVisit("steps")->details);
    EXPECT_THAT(tablesHolding(visit), IsEmpty());
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file)) << qPrintable(file);

    // The late reply has not been stored either: the visit comes back without its IVR mark.
    EXPECT_FALSE(selectVisit("steps")->ivrComplete);
    // The accepted terms are a property, not part of the day's work, and survive.
    EXPECT_FALSE(get<PropertiesDatabase>().read("mobileTermsAndConditionsAccepted").isNull());
}

TEST_F(ClearTest, EndsTheCountdownAndTheExtensionEvenWhenAStepFails) {
    const SchedulePtr visit = selectVisit("steps");
    work(visit);
    get<TimerModel>().registerTimer(ApplicationStateModel::AUTO_CLEAR_TIME, 120);
    get<TimerModel>().registerTimer(ApplicationStateModel::WAIT_CLEAR_TIME, 1800);
    {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "planograms");
        clear();
    }
    // The failure on one table leaves the rows of all seven in place.
    EXPECT_EQ(tablesHolding(visit), VISIT_TABLES);

    EventLog clears(bus(), SetDataEvent::CLEAR_DATA);
    // One second beyond the longer of the two timers, so either of them would have asked for a
    // clear by now if it were still running.
    device.clock.advance(1801s);
    EXPECT_THAT(clears.events, IsEmpty());
}

TEST_F(ClearTest, AClearCutShortKeepsEveryVisitWithItsFilesAndIsNotRecorded) {
    const SchedulePtr visit = selectVisit("steps");
    const QStringList files{work(visit), addFile("training/guide.pdf"), addFile("docs/old.pdf")};
    const qint64 lastCleared = get<PropertiesDatabase>().read(Properties::LAST_DATE_CLEARED).toLongLong();
    // Lets time pass, so that a clear recorded by mistake would show a different date.
    device.clock.advance(1min);
    const EventLog failures(bus(), ClearEvent::FAILED);
    // Fails once at the visit's own rows and once at the properties, which hold the date of the
    // last clear. Both times nothing may be lost, not even files.
    for (const char* lastTable : {"schedules", "properties"}) {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), lastTable);
        clear();
    }
    EXPECT_EQ(failures.events.size(), 2);
    EXPECT_EQ(tablesHolding(visit), VISIT_TABLES);
    for (const QString& file : files)
        EXPECT_TRUE(QFile::exists(file)) << qPrintable(file);
    EXPECT_EQ(get<PropertiesDatabase>().read(Properties::LAST_DATE_CLEARED).toLongLong(), lastCleared);
    // A restart reads the visit from the database again, which proves that its marks were kept
    // there and not merely in memory.
    startApp();
    signIn();
    EXPECT_TRUE(selectVisit("steps")->payrollComplete) << "the mark of what was sent";

    clear();
    EXPECT_THAT(tablesHolding(visit), IsEmpty());
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file)) << qPrintable(file);
}

TEST_F(ClearTest, GoesOnPastFilesThatCannotBeDeleted) {
    const QStringList stuck{addFile("training/guide.pdf"), addFile("planograms/0/1.jpg"), addFile("logs/old.txt")};
    const QStringList others{addFile("docs/old.pdf"), work(selectVisit("steps"))};
    // Forty days after the log was written, it is old enough to go, so its survival below is due
    // to the lock and not to its age.
    const QDateTime now(QFileInfo(stuck.last()).lastModified().date().addDays(40), {12, 0});
    device.clock.setNow(now);
    {
        const LockedFolders locked(stuck);
        clear();
    }
    for (const QString& file : stuck + others)
        EXPECT_EQ(QFile::exists(file), stuck.contains(file)) << qPrintable(file);
    // Unlike a database failure, stuck files do not keep the clear from being recorded, and the
    // next one is due the following morning.
    EXPECT_EQ(get<PropertiesDatabase>().read(Properties::LAST_DATE_CLEARED).toLongLong(), now.toMSecsSinceEpoch());
    EXPECT_EQ(get<ApplicationStateModel>().clearTime(), QDateTime(now.date().addDays(1), {4, 0}));
}

TEST_F(ClearTest, FilesThatAClearLeftGoAtTheNextStartUnlessAVisitIsStoredAgain) {
    const auto workTheDay = [&] {
        return QStringList{work(selectVisit("steps")), addFile("training/guide.pdf"), addFile("docs/old.pdf")};
    };
    // Null means that no files are waiting to be deleted; the mark outlives a restart because it
    // is stored.
    const auto mark = [&] { return get<PropertiesDatabase>().read(Properties::FILES_TO_DELETE); };
    const QStringList files = workTheDay();
    startApp();
    for (const QString& file : files)
        EXPECT_TRUE(QFile::exists(file)) << "no clear has left anything: " << qPrintable(file);

    // As a kill between the commit and the folders leaves it: the rows gone and the files not.
    const auto clearLeavingTheFiles = [&] {
        // The lock ends with this block, after the clear has deleted the rows but not the files.
        const LockedFolders locked(files);
        clear();
    };
    clearLeavingTheFiles();
    EXPECT_FALSE(mark().isNull());
    {
        const LockedFolders locked(files);
        // A start that cannot delete the files keeps the mark, so a later start tries again.
        startApp();
    }
    EXPECT_FALSE(mark().isNull()) << "a folder would not go";
    startApp();
    for (const QString& file : files)
        EXPECT_FALSE(QFile::exists(file)) << qPrintable(file);
    EXPECT_TRUE(mark().isNull());

    // Once a visit is stored again, the folders hold its files too.
    signIn();
    // The same paths come back, so the list from the first round still serves.
    EXPECT_EQ(workTheDay(), files);
    clearLeavingTheFiles();
    // Storing a visit after the clear calls off the deletion at the next start, since the folders
    // now hold its photo as well.
    const QString kept = work(selectVisit("snacks"));
    startApp();
    for (const QString& file : files + QStringList{kept})
        EXPECT_TRUE(QFile::exists(file)) << qPrintable(file);
    clear();
    for (const QString& file : files + QStringList{kept})
        EXPECT_FALSE(QFile::exists(file)) << "the next clear takes it: " << qPrintable(file);
    EXPECT_TRUE(mark().isNull());
}

TEST_F(ClearTest, NoPhotoOutlivesTheDatabaseThatHeldItsVisit) {
    const QString path = "planograms/" + selectVisit("steps")->path() + "/1/images/";
    // A photo without any planogram row, so the clear cannot depend on rows to find it.
    const QString stray = addFile(path + "0_NaN_NaN.jpg");
    clear();
    EXPECT_FALSE(QFile::exists(stray)) << "no planogram rows were stored";

    const QString photo = work(selectVisit("steps"));
    {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "planograms");
        clear();
    }
    EXPECT_TRUE(QFile::exists(photo)) << "its visit is still stored";
    startApp();
    EXPECT_TRUE(QFile::exists(photo)) << "the same version keeps the database";

    // A start under another version does not keep the database, so the photos of its visits must
    // go with it.
    settings.version = "1.0.1";
    startApp();
    EXPECT_FALSE(QFile::exists(photo));
}

TEST_F(ClearTest, KeepsARequestLogForAMonth) {
    // A file's creation time cannot be set, so it is the clock that moves.
    const QString log = addFile("logs/visit.txt");
    const QDate created = QFileInfo(log).lastModified().date();
    // Day 27 and day 33 lie on either side of a month, with days to spare, so the test does not
    // pin the exact limit.
    device.clock.setNow({created.addDays(27), {23, 0}});
    clear();
    EXPECT_TRUE(QFile::exists(log));

    device.clock.setNow({created.addDays(33), {4, 0}});
    clear();
    EXPECT_FALSE(QFile::exists(log));
}

TEST_F(ClearTest, ClosingDeletesAllOfOneVisitOrNoneOfIt) {
    // A second visit with rows and a photo of its own, to show that closing stays within one
    // visit.
    const SchedulePtr twin = selectVisit("snacks-again");
    const QString twinsPhoto = work(twin);
    const SchedulePtr visit = selectVisit("snacks");
    const QString photo = work(visit);
    {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "planograms");
        model().closeSchedule();
    }
    EXPECT_EQ(tablesHolding(visit), VISIT_TABLES);

    // closeSchedule() works on the selected visit, so it is selected again before the second
    // attempt.
    model().setSelectedSchedule(visit);
    model().closeSchedule();
    // Holds only if all three are false: nothing is selected, the closed visit cannot be saved
    // again and its photo is gone.
    EXPECT_FALSE(model().selectedSchedule() || model().saveSchedule(visit) || QFile::exists(photo));
    EXPECT_FALSE(get<SchedulesModel>().list()->contains(visit));
    EXPECT_THAT(tablesHolding(visit), IsEmpty());
    EXPECT_EQ(tablesHolding(twin), VISIT_TABLES);
    EXPECT_TRUE(QFile::exists(twinsPhoto));
}
