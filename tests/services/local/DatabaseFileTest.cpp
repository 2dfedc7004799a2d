/*
 * Follows the database file through restarts, version changes, damage and migrations. One stored
 * property, written by storeWork() and read by work(), shows whether the data survived, while the
 * version file next to the database decides at start-up whether that data is kept or replaced. The
 * tests tamper with files on disk and then restart the app or call init() again. takeErrors()
 * hands over the errors reported since it was last called, so its place among the steps matters.
 */
#include "StorageTest.h"
#include "models/ApplicationStateModel.h"
#include "services/local/PropertiesDatabase.h"

namespace {

struct DatabaseFileTest : StorageTest {
    const QString databaseFile = documentsPath("dravlin/dravlin.db");
    const QString versionFile = documentsPath("dravlin/lastVersion.txt");

    bool storeWork(const QString& text = "kept") { return get<PropertiesDatabase>().write("work", text); }
    QString work() { return get<PropertiesDatabase>().read("work").toString(); }

    static QByteArray content(const QString& path) { return FileUtil::readFile(path).value_or("unreadable"); }
    static void put(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(FileUtil::writeFile(path, bytes)); }
};

} // namespace

TEST_F(DatabaseFileTest, WorkOutlivesARestartButNotANewVersion) {
    EXPECT_EQ(content(versionFile), "1.0.0");
    EXPECT_THAT(sql("PRAGMA journal_mode"), ElementsAre("wal"));
    // 2 is SQLite's FULL, which syncs the log at each commit.
    EXPECT_THAT(sql("PRAGMA synchronous"), ElementsAre("2"));
    EXPECT_THAT(takeErrors(), IsEmpty());

    ASSERT_TRUE(storeWork());
    restart();
    EXPECT_EQ(work(), "kept");

    settings.version = "1.0.1";
    restart();
    EXPECT_EQ(work(), "");
    EXPECT_EQ(content(versionFile), "1.0.1");

    ASSERT_TRUE(storeWork());
    // The content is compared as it stands: a trailing newline is enough to make it another
    // version and cost the work.
    put(versionFile, "1.0.1\n");
    restart();
    EXPECT_EQ(work(), "");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DatabaseFileTest, TheLogOfAKilledRunIsRecoveredButNeverPlayedIntoAFreshSeed) {
    ASSERT_TRUE(storeWork());
    // Both files are copied while the database is open, which is the state a killed process
    // leaves: the newest commits may be in the log alone.
    const QByteArray file = content(databaseFile);
    const QByteArray log = content(databaseFile + "-wal");

    for (const bool clear : {false, true}) {
        // Closing comes first, because it would otherwise fold its own log into the files put back
        // here.
        database().closeDatabase();
        put(databaseFile, file);
        put(databaseFile + "-wal", log);
        ASSERT_TRUE(database().init(clear));
        EXPECT_EQ(work(), clear ? "" : "kept");
        EXPECT_THAT(sql("PRAGMA integrity_check"), ElementsAre("ok"));
    }
}

TEST_F(DatabaseFileTest, TheVersionIsRecordedOnlyOnceTheDatabaseHasBeenReplaced) {
    ASSERT_TRUE(storeWork());
    stopApp();
    // A folder in place of a side file cannot be removed as one, which stops the replacement.
    const QString obstacle = databaseFile + "-journal";
    ASSERT_TRUE(QDir().mkdir(obstacle));
    settings.version = "2.0.0";
    restart();
    // The old version stays on record, so the next start tries the replacement again. Had 2.0.0
    // been written first, that start would take the old data for current.
    EXPECT_EQ(content(versionFile), "1.0.0");
    // Until the replacement succeeds, the old database is not opened for writing either.
    EXPECT_FALSE(storeWork());

    ASSERT_TRUE(QDir().rmdir(obstacle));
    restart();
    EXPECT_EQ(content(versionFile), "2.0.0");
    EXPECT_EQ(work(), "");
}

TEST_F(DatabaseFileTest, AVersionFileThatFailsCostsNoWork) {
    ASSERT_TRUE(storeWork());
    // A folder under the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QFile::remove(versionFile) && QDir().mkdir(versionFile));
    restart();
    EXPECT_EQ(work(), "kept") << "it cannot be read";

    // The link's target lies in a folder that does not exist, so writing through it cannot create
    // the file.
    ASSERT_TRUE(QDir().rmdir(versionFile) && QFile::link(documentsPath("no/such/folder"), versionFile));
    restart();
    EXPECT_FALSE(storeWork()) << "it cannot be written, so the next start would discard this";
}

TEST_F(DatabaseFileTest, AFileThatIsNoDatabaseIsLeftAloneAndTheAppStillStarts) {
    stopApp();
    const QByteArray rubbish(8192, 'x');
    // The bytes lack SQLite's header, so opening the file fails. The app is stopped first so that
    // nothing is written over them.
    put(databaseFile, rubbish);
    restart();
    // The start-up also looks for what an earlier run left of the daily clear.
    EXPECT_THAT(takeErrors(), ElementsAre("DatabaseConnection.initDatabase", "DatabaseConnection.initDatabase",
                                          "PropertiesDatabase.read"));
    EXPECT_EQ(get<ApplicationStateModel>().currentView(), "Login");

    EXPECT_FALSE(storeWork());
    // The read is marked as failed, which tells it from a property that was never stored.
    EXPECT_TRUE(get<PropertiesDatabase>().read("work").failed);
    EXPECT_THAT(takeErrors(), ElementsAre("PropertiesDatabase.write", "PropertiesDatabase.read"));
    EXPECT_EQ(content(databaseFile), rubbish);
}

TEST_F(DatabaseFileTest, ClosingCompactsTheFileAndTheTablesGoOnAfterReopening) {
    // The second write replaces a million characters with four, but SQLite keeps the freed pages
    // in the file until it is compacted. That is why the size is checked after closing.
    ASSERT_TRUE(storeWork(QString(1'000'000, 'x')) && storeWork());
    ASSERT_TRUE(database().init(true));
    EXPECT_EQ(work(), "kept") << "an open database is not cleared";

    database().closeDatabase();
    // A second close must do nothing.
    database().closeDatabase();
    EXPECT_EQ(database().connection(), nullptr);
    EXPECT_LT(QFileInfo(databaseFile).size(), 500'000);
    EXPECT_FALSE(QFile::exists(databaseFile + "-wal"));

    ASSERT_TRUE(database().init());
    EXPECT_EQ(work(), "kept");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DatabaseFileTest, EachMigrationRunsOnceInNameOrderWhateverItsOutcome) {
    const QString folder = documentsPath("scripts");
    const auto reopen = [&](bool clear) {
        database().closeDatabase();
        ASSERT_TRUE(database().init(clear, DatabaseConnection::DEFAULT_DATABASE_PATH, folder));
    };
    // The files are created in reverse, so creation order cannot pass for name order: d inserts
    // into the table that a creates.
    put(folder + "/d.sql", "INSERT INTO steps VALUES ('d')");
    put(folder + "/c.sql", " \n");
    put(folder + "/b.sql", "NONSENSE");
    put(folder + "/a.sql", "CREATE TABLE steps (name TEXT)");
    reopen(true);
    // The script b fails without stopping d, and the blank c is no error.
    EXPECT_THAT(takeErrors(), ElementsAre("DatabaseConnection.runMigration"));

    put(folder + "/e.sql", "INSERT INTO steps VALUES ('e')");
    reopen(false);
    // The second opening has nothing new to run. Steps holds d and e once each after three
    // openings, and the failure of b is not reported again.
    reopen(false);
    EXPECT_THAT(sql("SELECT name FROM steps"), ElementsAre("d", "e"));
    EXPECT_THAT(sql("SELECT schemaVersion FROM schema"), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(DatabaseFileTest, AColumnAddedToAStoredTableIsNeverNullAndTakesItsDefault) {
    // Joins the two properties into one text, so "1 -1" reads as NOT NULL with default -1. SQLite
    // demands such a default when a NOT NULL column is added to an existing table.
    const auto added = [&](const QString& table, const QString& column) {
        return sql(QString(R"(SELECT "notnull" || ' ' || dflt_value FROM pragma_table_info('%1') WHERE name = '%2')")
                       .arg(table, column));
    };
    EXPECT_THAT(added("answers", "itemControlId"), ElementsAre("1 0"));
    EXPECT_THAT(added("answers", "listing"), ElementsAre("1 -1"));
    for (const char* mark : {"precallSending", "shipPopKitSending", "ivrSending"})
        EXPECT_THAT(added("schedules", mark), ElementsAre("1 0")) << mark;
}
