#pragma once

#include "framework/EventBus.h"
#include "utils/FileUtil.h"

#include <QObject>
#include <QSqlDatabase>

#include <functional>
#include <optional>
#include <vector>

/// The app's one SQLite database. A write that has returned survives a kill or a power cut.
class DatabaseConnection : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"DatabaseConnection"};
    static constexpr QLatin1StringView DEFAULT_DATABASE_PATH{":/assets/data/default.db"};
    static constexpr QLatin1StringView MIGRATIONS_PATH{":/migrations"};

    DatabaseConnection(EventBus& bus, const FileUtil& files);
    ~DatabaseConnection() override;

    /// Opens the database and runs the migrations that it has not seen. The file starts as a copy of the seed when it
    /// is missing, or when `clear` is set and the database is not open already.
    [[nodiscard]] bool init(bool clear = false, const QString& defaultDatabasePath = DEFAULT_DATABASE_PATH,
                            const QString& migrationsPath = MIGRATIONS_PATH);

    /// Null before `init` and after `closeDatabase`; not open after an `init` that failed.
    const QSqlDatabase* connection() const { return _connection ? &*_connection : nullptr; }
    bool isOpen() const { return _connection && _connection->isOpen(); }

    /// Finalizes every statement, then compacts and closes the file.
    void closeDatabase();

    /// Makes every table drop its prepared statements.
    void clearStatements() { emit statementsExpired(); }

signals:
    void statementsExpired();

private:
    friend class Table;
    friend class Transaction;

    bool _open(bool clear, const QString& seedPath);
    bool _copySeed(const QString& seedPath) const;
    void _close();
    void _checkDatabaseMigrations(const QString& folder);
    int _currentSchemaVersion();
    void _runMigration(const QString& path);

    /// Runs a statement that is not worth keeping prepared.
    bool _execute(const QString& sql, const QString& action, const QString& view = TRACKING_VIEW);
    /// Raises "sqlError", unless there is no view to raise it for.
    void _report(const QString& view, const QString& action, const QString& message);
    /// Reports a statement's failure, which also fails the transaction that it ran in.
    void _fail(const QString& view, const QString& action, const QString& message);
    /// Whether a statement may run now. Reports why not, unless that has been reported already.
    bool _admit(const QString& view, const QString& action);

    EventBus& _bus;
    const QString _path;
    std::optional<QSqlDatabase> _connection;
    int _transactionDepth = 0;
    bool _transactionFailed = false;
    std::vector<std::function<void()>> _undoSteps;
    std::vector<std::function<void()>> _commitSteps;
};
