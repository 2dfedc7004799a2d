#include "services/local/Transaction.h"

#include "StorageTest.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/FormsDatabase.h"

namespace {

struct TransactionTest : StorageTest {
    FormItemsDatabase& items() { return get<FormItemsDatabase>(); }

    bool storeForm(const QString& type) {
        FormTO form{KEY, {}, type};
        return get<FormsDatabase>().save(form);
    }

    bool storeCounts(int howMany) {
        QList<FormItemTO> rows;
        for (int i = 1; i <= howMany; ++i)
            rows << FormItemTO{KEY, {}, i, "Orders", i};
        return items().replaceMultiple(rows);
    }
};

} // namespace

TEST_F(TransactionTest, ReplacingGoesByIdAndGivesNewRowsTheirs) {
    ASSERT_TRUE(storeCounts(2));
    device.clock.advance(1s);
    QList<FormItemTO> rows{{KEY, {2}, 2, "Orders", -1}, {KEY, {10}, 3, "Inventory", 30}, {KEY, {}, 4, "Orders", 40}};
    ASSERT_TRUE(items().replaceMultiple(rows));
    EXPECT_EQ(std::pair(rows.last().id, rows.last().createdAt), std::pair(11, device.clock.now()));
    rows.last().count = 41;
    ASSERT_TRUE(items().replace(rows.last()));

    EXPECT_THAT(sql("SELECT id || ':' || count FROM formitems"), ElementsAre("1:1", "2:-1", "10:30", "11:41"));
    EXPECT_EQ(items().selectLastId(), 11);
    EXPECT_EQ(items().selectAllByForm(KEY, "Orders").size(), 3);
}

TEST_F(TransactionTest, ARefusedRowOrAFullDiskRollsAllTheCountsBack) {
    ASSERT_TRUE(storeCounts(2));
    {
        const auto fault = DatabaseFault::writesTo(database(), "formitems", "row.count = 13");
        EXPECT_FALSE(storeCounts(20));
    }
    {
        const auto fault = DatabaseFault::fullDisk(database());
        EXPECT_FALSE(storeCounts(5000));
    }
    EXPECT_THAT(takeErrors(), ElementsAre("FormItemsDatabase.replaceMultiple", "FormItemsDatabase.replaceMultiple"));

    ASSERT_TRUE(storeForm("Orders"));
    restart();
    EXPECT_EQ(items().count(), 2);
    EXPECT_THAT(sql("SELECT type FROM forms"), ElementsAre("Orders")) << "no transaction was left open";
}

TEST_F(TransactionTest, OnlyTheOutermostCommitStoresAnything) {
    for (const bool commit : {false, true}) {
        {
            Transaction transaction(database());
            ASSERT_TRUE(storeForm("Orders") && storeCounts(3));
            ASSERT_TRUE(!commit || transaction.commit());
        }
        restart();
        EXPECT_EQ(get<FormsDatabase>().count(), commit ? 1 : 0);
        EXPECT_EQ(items().count(), commit ? 3 : 0);
    }
}

TEST_F(TransactionTest, NothingIsStoredAfterAFailureInsideThatTheCallerOverlooked) {
    const auto fault = DatabaseFault::fullDisk(database());
    const std::function<void()> failures[] = {
        [&] { EXPECT_FALSE(storeCounts(5000)); },
        [&] { EXPECT_FALSE(storeForm(QString())); },
        [&] { const Transaction abandoned(database()); },
    };
    for (const auto& fail : failures) {
        Transaction transaction(database());
        ASSERT_TRUE(storeForm("Orders"));
        fail();
        EXPECT_FALSE(storeForm("Inventory"));
        EXPECT_FALSE(transaction.commit());
        EXPECT_THAT(sql("SELECT type FROM forms"), IsEmpty());
    }
}
