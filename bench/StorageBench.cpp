/*
 * Times two writes of the app's storage layer, an answer and a form of 5,000 counts, against bare
 * inserts made straight through SQLite. The bare side has its own database file and a single
 * prepared statement, so the gap between the two is what the app's layers cost. Clearing tables,
 * fetching the next question and counting rows stay outside the timed sections. The row counts are
 * required to match, so a write that stored nothing cannot pass for a fast one.
 */
#include "bench/ModelBench.h"
#include "models/SelectedFormModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/QuestionVO.h"

#include <sqlite3.h>

namespace {

/// A database through SQLite's own interface, as durable as the app's, with one prepared insert.
class BareDatabase {
public:
    BareDatabase(const QString& path, const QString& tables, const char* insert) {
        require(sqlite3_open(qPrintable(path), &_database) == SQLITE_OK, "open " + path);
        run(qPrintable("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; " + tables));
        // The tables have to exist by now, because SQLite looks up table names when it prepares a
        // statement.
        require(sqlite3_prepare_v2(_database, insert, -1, &_insert, nullptr) == SQLITE_OK, "prepare the insert");
    }
    ~BareDatabase() {
        // The statement goes first, since sqlite3_close refuses to close a connection that still
        // has one open.
        sqlite3_finalize(_insert);
        sqlite3_close(_database);
    }
    Q_DISABLE_COPY_MOVE(BareDatabase)

    void run(const char* sql) { _expect(sqlite3_exec(_database, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

    template <class... Values>
    void insert(Values... values) {
        // SQLite numbers parameters from 1, hence the increment before use. The comma fold runs
        // left to right, so eleven values land in places 1 to 11 in the order they were passed.
        int place = 0;
        (_bind(++place, values), ...);
        _expect(sqlite3_step(_insert), SQLITE_DONE);
        sqlite3_reset(_insert);
    }

private:
    void _bind(int place, qint64 value) { sqlite3_bind_int64(_insert, place, value); }
    // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive until the step is
    // done. The callers pass string literals.
    void _bind(int place, const char* value) { sqlite3_bind_text(_insert, place, value, -1, SQLITE_STATIC); }
    void _expect(int result, int expected) const {
        if (result != expected)
            throw std::runtime_error(sqlite3_errmsg(_database));
    }

    sqlite3* _database = nullptr;
    sqlite3_stmt* _insert = nullptr;
};

class StorageBench : public ModelBench {
protected:
    QStringList sql(const QString& statement) { return runSql(get<DatabaseConnection>(), statement); }
    int rowsOf(const QString& table) { return sql("SELECT count(*) FROM " + table).constFirst().toInt(); }
};

} // namespace

TEST_F(StorageBench, StoreAnswer) {
    constexpr int ROUNDS = 501;
    // One question more than there are rounds: the check below expects 502 stored answers for 501
    // rounds.
    startWithOne({.questions = ROUNDS + 1});
    BareDatabase bare(documentsPath("bare.db"), "CREATE TABLE answers (label TEXT)", "INSERT INTO answers VALUES (?)");

    QuestionPtr question = planograms().startQuestions();
    const auto answer = [&] {
        const double time =
            millisecondsOf([&] { std::ignore = planograms().answerCurrentQuestion(question->answers[0]); });
        question = planograms().getNextQuestion();
        return time;
    };
    const Comparison time = compare(ROUNDS, answer, [&] { return millisecondsOf([&] { bare.insert("Yes"); }); });
    require(rowsOf("answers") == ROUNDS + 1, "store every answer");
    report("Store an answer / a bare durable commit", time, 2);
}

TEST_F(StorageBench, SaveForm) {
    constexpr int ITEMS = 5000;
    const PlanogramPtr planogram = startWithOne({.forms = {"inv"}, .items = ITEMS});
    const QList<FormItemPtr>& items = planogram->forms.constFirst()->formItems;
    // Keeps the count of a non-negative id within 1 to 99: id 98 gives 99, and id 99 gives 1
    // again.
    for (const FormItemPtr& item : items)
        item->count = 1 + item->itemControlId % 99;

    const auto save = [this] {
        sql("DELETE FROM formitems");
        const double time = millisecondsOf([this] { std::ignore = get<SelectedFormModel>().saveSelectedForm(); });
        require(rowsOf("formitems") == ITEMS, "store every count");
        return time;
    };

    // The schema is copied from the app's own database, with the indexes that sqlite_master lists
    // under the same table, so both sides maintain the same structures.
    BareDatabase bare(documentsPath("bare.db"),
                      sql("SELECT sql FROM sqlite_master WHERE tbl_name = 'formitems'").join(';'),
                      "INSERT INTO formitems VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const PlanogramKey key = planogram->planogramKey().value();
    const auto insert = [&] {
        const qint64 now = device.clock.now().toMSecsSinceEpoch();
        bare.run("DELETE FROM formitems");
        return millisecondsOf([&] {
            // One transaction around the loop makes a single durable commit for the form; without
            // it each of the 5,000 inserts would commit by itself.
            bare.run("BEGIN");
            for (const FormItemPtr& item : items) {
                bare.insert(key.retailerId, key.divisionId, key.storeId, key.projectId, key.orderControlId, key.planoId,
                            item->itemControlId, "Inventory", item->count, now, now);
            }
            bare.run("COMMIT");
        });
    };
    report("Save 5,000 counts / bare inserts", compare(31, save, insert), 5);
}
