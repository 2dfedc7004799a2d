#include "support/DatabaseFault.h"

#include "services/local/DatabaseConnection.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

DatabaseFault DatabaseFault::readOnly(DatabaseConnection& connection) {
    return {connection, {"PRAGMA query_only = ON"}, {"PRAGMA query_only = OFF"}};
}

// The condition names the affected row as "row.": "row.id = 5" becomes "NEW.id = 5" for INSERT and
// UPDATE, but "OLD.id = 5" for DELETE, which has no new row.
DatabaseFault DatabaseFault::writesTo(DatabaseConnection& connection, const QString& table, const QString& condition) {
    QStringList cause;
    QStringList cure;
    for (const QString write : {"INSERT", "UPDATE", "DELETE"}) {
        const QString trigger = "refuse_" + write + '_' + table;
        cause << QString("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(trigger, write, table,
                          QString(condition).replace("row.", write == "DELETE" ? "OLD." : "NEW."));
        cure << "DROP TRIGGER IF EXISTS " + trigger;
    }
    return {connection, cause, cure};
}

DatabaseFault DatabaseFault::fullDisk(DatabaseConnection& connection) {
    // SQLite raises a limit that is too low to the file's present size.
    const QString limit = runSql(connection, "PRAGMA max_page_count").value(0);
    // Writes that fit into the present pages still succeed; one that needs another page fails.
    return {connection, {"PRAGMA max_page_count = 1"}, {"PRAGMA max_page_count = " + limit}};
}

// The rows stay whole under the hidden name, while statements that use the real one fail.
DatabaseFault DatabaseFault::missingTable(DatabaseConnection& connection, const QString& table) {
    const QString rename = "ALTER TABLE %1 RENAME TO %2";
    return {connection, {rename.arg(table, "hidden_" + table)}, {rename.arg("hidden_" + table, table)}};
}

DatabaseFault::DatabaseFault(DatabaseConnection& connection, const QStringList& cause, QStringList cure)
    : _connection(&connection), _cure(std::move(cure)) {
    for (const QString& sql : cause)
        runSql(connection, sql);
}

DatabaseFault::~DatabaseFault() {
    // A closed connection is passed over, as runSql would report it as a test failure.
    if (!_connection || !_connection->isOpen())
        return;
    for (const QString& sql : _cure)
        runSql(*_connection, sql);
}

QStringList runSql(const DatabaseConnection& connection, const QString& sql) {
    if (!connection.isOpen()) {
        ADD_FAILURE() << "The database is not open for: " << sql.toStdString();
        return {};
    }

    QSqlQuery query(*connection.connection());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    QStringList column;
    while (query.next())
        column << query.value(0).toString();
    return column;
}
