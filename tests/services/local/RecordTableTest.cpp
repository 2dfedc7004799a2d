/*
 * Exercises the database tables against a real SQLite file. checkTable() puts each record table
 * through the same cycle of saving, finding and deleting, with rows that filledRow() makes up from
 * the row type's own fields, so a new column is covered without a change here. The other tests
 * deal with what is particular to single tables: ordering, matching rules, value types and refused
 * writes. DatabaseFault breaks the database while its guard lives, which shows how failures differ
 * from empty results.
 */
#include "StorageTest.h"
#include "services/local/AnswersDatabase.h"
#include "services/local/ErrorsDatabase.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/FormsDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/SQLiteHelpers.h"
#include "services/local/ScansDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/TeamMembersDatabase.h"
#include "services/local/UserDatabase.h"
#include "vos/ObjectDump.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

/// Gives every number, flag and text of a row a value of its own.
template <class Row>
Row filledRow() {
    Row row;
    int next = 100;
    // Numbers start at 101, and a flag becomes true because 101 is not zero. A text such as "00102
    // ü'?; --" would lose its zeros if stored as a number, and would break a statement it was
    // pasted into. Fields of other types keep their defaults.
    forEachField(row, [&]<class T>(const QString&, T& field) {
        if constexpr (std::is_arithmetic_v<T>)
            field = T(++next);
        else if constexpr (std::same_as<T, QString> || std::same_as<T, std::optional<QString>>)
            field = QString("00%1 ü'?; --").arg(++next);
    });
    return row;
}

template <class Row>
QStringList valuesOf(const Row& row) {
    QStringList values;
    // Naming each value makes a mismatch point at its column. The schedule's details are left out
    // of the comparison.
    forEachField(row, [&]<class T>(const QString& name, const T& field) {
        if constexpr (!std::same_as<T, ScheduleDetailsPtr>)
            values << name + '=' + ObjectDump::toString(field);
    });
    return values;
}

struct RecordTableTest : StorageTest {
    /// `ownKey` is what tells the table's rows apart besides the schedule and the planogram.
    template <class Row>
    void checkTable(RecordTable<Row>& table, const QStringList& ownKey) {
        SCOPED_TRACE(Row::TYPE_NAME.data());
        Row row = filledRow<Row>();
        ASSERT_TRUE(table.save(row));
        const QDateTime created = device.clock.now();
        // With 1001 ms between the saves, at least one of the two times has a part below the
        // second, so rounding to whole seconds would be noticed.
        device.clock.advance(1001ms);
        // The same key again must update the row: the count stays 1, createdAt stays and updatedAt
        // moves on.
        ASSERT_TRUE(table.save(row));
        EXPECT_EQ(table.count(), 1);
        const auto stored = table.select(row);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(valuesOf(*stored), valuesOf(row));
        EXPECT_EQ(std::pair(stored->createdAt, stored->updatedAt), std::pair(created, device.clock.now()));

        const QStringList scheduleKey{"retailerId", "divisionId", "storeId", "projectId", "orderControlId"};
        for (const QString& column : fieldNames<Row>()) {
            // Blanks one column at a time and looks the row up again. A blanked key column must
            // miss, and any other must still find the row. This works because the filled values
            // differ from the defaults.
            Row other = row;
            forEachField(other, [&]<class T>(const QString& name, T& field) {
                if (name == column)
                    field = T();
            });
            const bool isKey = scheduleKey.contains(column) || column == "planoId" || ownKey.contains(column);
            EXPECT_EQ(table.select(other).has_value(), !isKey) << column.toStdString();
            // Deleting by schedule must need the whole schedule key: with one part blanked it
            // removes nothing.
            if (scheduleKey.contains(column)) {
                EXPECT_EQ(table.destroyAllBySchedule(other), 0) << column.toStdString();
            }
        }
        if constexpr (std::derived_from<Row, PlanogramKey>) {
            EXPECT_EQ(table.selectAllByPlanogram(row).size(), 1);
        }
        // The deletion comes after the look-ups, which need the row, and before the check of the
        // plans, which covers just the statements already run.
        EXPECT_EQ(table.destroyAllBySchedule(row), 1);
        expectIndexedLookUps(table);
    }

    /// Each statement that the table has run for a visit or a session finds its rows by all its terms.
    void expectIndexedLookUps(const Table& table) {
        for (const QString& statement : table.statements().filter(QRegularExpression("WHERE (retailerId|session)"))) {
            QSqlQuery plan(*database().connection());
            // The placeholders become 0 so that the statement can be explained without bound
            // values.
            ASSERT_TRUE(plan.exec("EXPLAIN QUERY PLAN " + QString(statement).replace('?', "0")) && plan.next());
            // SQLite's plan writes "=?" for each column it looks up through the index. A term that
            // is merely tested on the rows found is absent there, so a statement with six
            // placeholders needs six of them.
            EXPECT_EQ(plan.value("detail").toString().count("=?"), statement.count('?')) << statement.toStdString();
        }
    }
};

} // namespace

TEST_F(RecordTableTest, EveryTableKeepsAllItsColumnsAndFindsARowByExactlyItsIndexedKey) {
    // The list must match the table's real key. A key column missing from it fails the look-up
    // with that column blanked, and so does a listed column that the key lacks.
    checkTable(get<AnswersDatabase>(), {"questionId", "formType", "itemControlId", "listing", "session"});
    checkTable(get<FormItemsDatabase>(), {"itemControlId", "type"});
    checkTable(get<FormsDatabase>(), {"type"});
    checkTable(get<PlanogramDatabase>(), {});
    checkTable(get<ScansDatabase>(), {"scan"});
    checkTable(get<SchedulesDatabase>(), {});
    checkTable(get<TeamMembersDatabase>(), {"repControlId", "providerId"});
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(RecordTableTest, AFailedReadIsToldFromNoRowsAndNeverLeadsToASecondRow) {
    auto& forms = get<FormsDatabase>();
    // The table is empty here, and finding nothing is no failure.
    EXPECT_FALSE(forms.selectByValues(KEY, "Orders").failed);
    EXPECT_FALSE(forms.selectAll().failed);

    FormTO form{KEY, {}, "Orders"};
    {
        // The table is missing until the end of this block, after which the same save succeeds.
        const auto fault = DatabaseFault::missingTable(database(), "forms");
        EXPECT_TRUE(forms.selectByValues(KEY, "Orders").failed);
        EXPECT_TRUE(forms.selectAll().failed);
        EXPECT_EQ(forms.count(), std::nullopt);
        // A failed deletion gives -1, since 0 would mean that no row matched.
        EXPECT_EQ(forms.destroyAllBySchedule(KEY), -1);
        EXPECT_THAT(takeErrors(), ElementsAre("FormsDatabase.select", "FormsDatabase.selectAll", "FormsDatabase.count",
                                              "FormsDatabase.destroyAllBySchedule"));
        // save() looks for an existing row first. If that look-up fails it must stop, because
        // inserting blindly could add a second row with the same key.
        EXPECT_FALSE(forms.save(form));
        EXPECT_THAT(takeErrors(), ElementsAre("FormsDatabase.select")) << "no insert is tried";
    }
    ASSERT_TRUE(forms.save(form));
    EXPECT_TRUE(forms.selectByValues(KEY, "Orders").value().skipData.isNull());

    FormTO changed{KEY, {}, "Orders", true};
    // Reading still works, so save() finds the stored row and fails at the write. The caller's
    // record must then not carry an id or a time as if it had been stored.
    const auto fault = DatabaseFault::readOnly(database());
    EXPECT_FALSE(forms.save(changed));
    EXPECT_EQ(changed.id, 0);
    EXPECT_FALSE(changed.updatedAt.isValid());
}

TEST_F(RecordTableTest, AnswersAreKeptApartByFormItemAndPass) {
    auto& answers = get<AnswersDatabase>();
    const QString audit = "MUPC Level Audit";
    const auto line = [&](const char* label, int question, const QString& upc, const QString& session, int item,
                          int listing) {
        AnswerTO row{KEY, {}, question, label, audit, upc, session};
        row.itemControlId = item;
        row.listing = listing;
        return row;
    };
    // The first two answers share a key, empty texts counting the same as omitted ones, so the
    // second overwrites the first. Lines a to f each differ in question, session, item or listing
    // and stay separate rows.
    for (AnswerTO answer : {AnswerTO{KEY, {}, 7, "first"}, AnswerTO{KEY, {}, 7, QString(), "", "", ""},
                            line("a", 7, {}, "900", 0, AnswerTO::NO_LISTING), line("b", 8, {}, "900", 0, 0),
                            line("c", 7, {}, "900", 0, 1), line("d", 7, "42", "500", 0, 0),
                            line("e", 7, "42", "100", 0, AnswerTO::NO_LISTING), line("f", 7, "42", "100", 31, 0)})
        ASSERT_TRUE(answers.save(answer));

    const auto own = answers.selectAllByForm(KEY);
    ASSERT_EQ(own.size(), 1);
    // A null QString is still a label and is stored as an empty one.
    EXPECT_EQ(own.first().label, QString(""));
    EXPECT_EQ(answers.selectAllByForm(KEY, audit).size(), 6);
    const auto labels = [&](const AnswerTO& key, bool byUpc) {
        QStringList found;
        for (const AnswerTO& row : answers.selectAllByLine(key, byUpc))
            found << row.label.value_or("");
        return found.join(' ');
    };
    // Question and session play no part in the match. Without the UPC, item 0 and listing 0 give b
    // and d, although their UPCs differ.
    EXPECT_EQ(labels(line("", 0, {}, {}, 0, 0), false), "b d");
    // With the UPC, rows without a listing join in if their UPC matches: a does, while e has 42.
    EXPECT_EQ(labels(line("", 0, {}, {}, 0, 0), true), "a b d");
    // Here c matches by its listing 1 and e, which has no listing, by its UPC.
    EXPECT_EQ(labels(line("", 0, "42", {}, 0, 1), true), "c e");
    // Only f has item 31, but its listing is 0.
    EXPECT_EQ(labels(line("", 0, "42", {}, 31, 1), false), "");
    expectIndexedLookUps(answers);

    AnswerTO unlabelled{KEY, {}, 9};
    // An answer with no label at all is refused, unlike the empty label above.
    EXPECT_FALSE(answers.create(unlabelled));
    EXPECT_THAT(takeErrors(), ElementsAre("AnswersDatabase.create"));
}

TEST_F(RecordTableTest, ScansComeOldestFirstAndCanBePickedByAge) {
    auto& scans = get<ScansDatabase>();
    const QDateTime start = device.clock.now();
    // create() inserts without looking for an equal row, so "9" is there twice. The ids run from 1
    // to 5 in this order.
    for (ScanTO scan : {ScanTO{KEY, {}, "9"}, ScanTO{KEY, {}, "1"}, ScanTO{KEY, {}, "9"}, ScanTO{KEY, {}, "earliest"},
                        ScanTO{{KEY.scheduleKey(), 77}, {}, "elsewhere"}})
        ASSERT_TRUE(scans.create(scan));
    // The clock stands still, so the scans share one creation time until this moves a single one
    // back. The others then keep the order of their insertion.
    sql("UPDATE scans SET createdAt = createdAt - 1 WHERE scan = 'earliest'");

    QStringList texts;
    for (const ScanTO& scan : scans.selectAllByPlanogram(KEY))
        texts << scan.scan;
    EXPECT_THAT(texts, ElementsAre("earliest", "9", "1", "9"));
    EXPECT_EQ(scans.countAllByPlanogram(KEY), 4);

    // The limit itself is excluded: scans created exactly at start do not count. The update times
    // were left alone, so the next two calls find nothing.
    EXPECT_EQ(scans.selectAllCreatedBefore(start).size(), 1);
    EXPECT_EQ(scans.selectAllUpdatedBefore(start).size(), 0);
    EXPECT_EQ(scans.destroyAllUpdatedBefore(start), 0);
    EXPECT_EQ(scans.destroyAllCreatedBefore(start), 1);
    EXPECT_EQ(scans.destroyById(2), 1);
    // Left are both scans of "9" and the one from planogram 77.
    EXPECT_EQ(scans.destroyAll(), 3);

    ASSERT_TRUE(scans.dropTable());
    // Counting a table that is gone gives no number, while an empty table gives 0.
    EXPECT_EQ(scans.count(), std::nullopt);
    ASSERT_TRUE(scans.createTable());
    EXPECT_EQ(scans.count(), 0);
}

TEST_F(RecordTableTest, ThePasswordNeverReachesTheUsersTable) {
    auto& users = get<UserDatabase>();
    UserVO user{{}, "ann@example.com", "hunter2", 17};
    // Two replacements and an update still leave one row, with id 1. The create() below adds the
    // second, hence two nulls in the column.
    ASSERT_TRUE(users.replace(user) && users.replace(user) && users.update(user));
    EXPECT_EQ(user.id, 1);
    EXPECT_EQ(users.selectById(1).value().repControlId, 17);
    ASSERT_TRUE(users.create(user));
    EXPECT_THAT(sql("SELECT typeof(password) FROM users"), ElementsAre("null", "null"));
    // Storing must not wipe the password from the caller's own object.
    EXPECT_EQ(user.password, "hunter2");

    // Deleting tells whether a row was there: id 3 never existed, and the last call meets an empty
    // table.
    EXPECT_FALSE(users.destroyById(3));
    EXPECT_TRUE(users.destroyById(2));
    EXPECT_TRUE(users.destroyAll());
    EXPECT_FALSE(users.destroyAll());
}

TEST_F(RecordTableTest, PropertiesKeepTheTypeOfTheirValue) {
    auto& properties = get<PropertiesDatabase>();
    // The number does not fit in 32 bits, "123" must not turn into a number, and the empty text
    // must not turn into null.
    for (const QVariant& value : {QVariant(1'700'000'000'123LL), QVariant("123"), QVariant("")}) {
        ASSERT_TRUE(properties.write("key", value));
        const QVariant stored = properties.read("key");
        EXPECT_TRUE(stored == value && stored.typeId() == value.typeId()) << value.toString().toStdString();
        // Read as a string, a number gives a null one, while a stored text gives a string that is
        // not null even when empty.
        EXPECT_EQ(SQLiteHelpers::getReadAsString(stored).isNull(), value.typeId() != QMetaType::QString);
    }
    EXPECT_FALSE(properties.write("", 1));
    // Updating an unknown key succeeds but stores nothing, which is also why destroyAll() finds no
    // row once "key" is gone.
    EXPECT_TRUE(properties.update("other", 1));
    EXPECT_TRUE(properties.read("other").isNull());
    EXPECT_TRUE(properties.destroy("key"));
    EXPECT_FALSE(properties.destroyAll());
}

TEST_F(RecordTableTest, TheErrorsTablePicksTheActualErrorsAndFailsInSilence) {
    auto& errors = get<ErrorsDatabase>();
    ErrorTO record = filledRow<ErrorTO>();
    for (const char* type : {"view", "error", "event", "fatal", "sqlError"}) {
        record.errorType = type;
        // Each create() gives the record a new id, so the select below fetches the last of the
        // five.
        ASSERT_TRUE(errors.create(record));
    }
    EXPECT_EQ(errors.selectAllActualErrors().size(), 3);
    EXPECT_EQ(valuesOf(errors.select(record.id).value()), valuesOf(record));

    const auto fault = DatabaseFault::readOnly(database());
    EXPECT_FALSE(errors.update(record));
    // Nothing is reported for a failed write to this table, whereas the answers table reports its
    // own.
    EXPECT_THAT(takeErrors(), IsEmpty());
}
