#pragma once

#include <QPointer>
#include <QStringList>

class DatabaseConnection;

/// Makes the real SQLite fail for as long as it lives. Let it go before the database is closed or the app restarted.
///
///     const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "formitems");
class [[nodiscard]] DatabaseFault {
public:
    /// Every write fails; reads go on.
    static DatabaseFault readOnly(DatabaseConnection& connection);
    /// Inserts, updates and deletes fail for the rows of one table that meet the condition, as in "row.count = 13".
    static DatabaseFault writesTo(DatabaseConnection& connection, const QString& table, const QString& condition = "1");
    /// The file cannot grow. Small writes that fit its pages still succeed.
    static DatabaseFault fullDisk(DatabaseConnection& connection);
    /// Every statement on one table fails, reads too. Its rows are back afterwards.
    static DatabaseFault missingTable(DatabaseConnection& connection, const QString& table);

    ~DatabaseFault();
    Q_DISABLE_COPY_MOVE(DatabaseFault)

private:
    DatabaseFault(DatabaseConnection& connection, const QStringList& cause, QStringList cure);

    QPointer<DatabaseConnection> _connection;
    QStringList _cure;
};

/// Runs SQL behind the tables' backs and gives the first column of its rows. An error fails the test.
QStringList runSql(const DatabaseConnection& connection, const QString& sql);
