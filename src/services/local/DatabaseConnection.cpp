/*
 * Owns the SQLite connection and the state that tables and transactions share. init() copies the
 * seed if needed, opens the file and brings the schema up to date. Statements run here pass _admit
 * first and end in _fail when they go wrong, which marks a running transaction as failed so that
 * later statements in it are refused.
 */
#include "services/local/DatabaseConnection.h"

#include "events/TrackingEvent.h"
#include "utils/ServiceConfigUtil.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

constexpr QLatin1StringView SELECT_CURRENT_SCHEMA_SQL{
    "SELECT schemaVersion FROM schema ORDER BY schemaVersion DESC LIMIT 1"};
constexpr QLatin1StringView CREATE_SCHEMA_SQL{"INSERT INTO schema (schemaVersion) VALUES (%1)"};

} // namespace

DatabaseConnection::DatabaseConnection(EventBus& bus, const FileUtil& files)
    : _bus(bus), _path(files.resolvePath(ServiceConfigUtil::LOCAL_FOLDER + QString("dravlin.db"))) {}

DatabaseConnection::~DatabaseConnection() {
    _close();
}

bool DatabaseConnection::init(bool clear, const QString& defaultDatabasePath, const QString& migrationsPath) {
    // The random name keeps this connection apart from any other in Qt's global list. It is made
    // once and reused when init() is called again after a failure.
    if (!_connection)
        _connection = QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString());
    if (!isOpen() && !_open(clear, defaultDatabasePath))
        return false;

    // A failed migration is reported but does not make init() fail.
    _checkDatabaseMigrations(migrationsPath);
    return true;
}

void DatabaseConnection::closeDatabase() {
    // SQLite refuses to VACUUM while other statements are still active, so the tables drop theirs
    // first.
    clearStatements();
    if (isOpen())
        _execute("VACUUM", "closeDatabase");
    _close();
}

// In WAL mode, FULL syncs the log at each commit; a weaker setting could lose the latest commits
// in a power cut.
bool DatabaseConnection::_open(bool clear, const QString& seedPath) {
    const QString action = "initDatabase";
    if ((clear || !QFile::exists(_path)) && !_copySeed(seedPath)) {
        _report(TRACKING_VIEW, action, "The seed database could not be copied");
        return false;
    }

    _connection->setDatabaseName(_path);
    if (!_connection->open()) {
        _report(TRACKING_VIEW, action, _connection->lastError().text());
        return false;
    }

    // SQLite first reads the file here, so this is also where one that is no database is found out.
    if (!_execute("PRAGMA journal_mode = WAL", action) || !_execute("PRAGMA synchronous = FULL", action))
        _connection->close();
    return isOpen();
}

bool DatabaseConnection::_copySeed(const QString& seedPath) const {
    // The seed is read before anything is deleted, so an unreadable one leaves the old database
    // and its log as they were.
    const std::optional<QByteArray> seed = FileUtil::readFile(seedPath);
    if (!seed)
        return false;

    // SQLite would play a log that was left behind into the new file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        QFile sideFile(_path + suffix);
        if (sideFile.exists() && !sideFile.remove())
            return false;
    }
    return FileUtil::writeFile(_path, *seed);
}

void DatabaseConnection::_close() {
    if (!_connection)
        return;

    // removeDatabase needs the name, and wants no QSqlDatabase object left that uses the
    // connection. So the name is copied first and the object is destroyed before the call.
    const QString name = _connection->connectionName();
    _connection.reset();
    QSqlDatabase::removeDatabase(name);
}

void DatabaseConnection::_checkDatabaseMigrations(const QString& folder) {
    const QFileInfoList scripts = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    // A script's version is its position in the list sorted by name. With three scripts and schema
    // version 0, scripts 1 and 2 run; with -1, all three do. A new script has to sort last, or the
    // positions of those already recorded would shift.
    for (int version = _currentSchemaVersion() + 1; version < scripts.size(); ++version) {
        // A script is recorded even when it fails, so that it cannot hold up every later start.
        _runMigration(scripts[version].filePath());
        _execute(QString(CREATE_SCHEMA_SQL).arg(version), "createSchema");
    }
}

int DatabaseConnection::_currentSchemaVersion() {
    QSqlQuery query(*_connection);
    if (!query.exec(SELECT_CURRENT_SCHEMA_SQL)) {
        _fail(TRACKING_VIEW, "selectCurrentSchema", query.lastError().text());
        // As with an empty schema table, -1 makes the migrations start at the first script.
        return -1;
    }
    return query.next() ? std::max(-1, query.value(0).toInt()) : -1;
}

// The whole script goes into one exec, and Qt's SQLite driver accepts one statement per exec, so a
// script with several fails. An empty script does nothing and still counts as a version.
void DatabaseConnection::_runMigration(const QString& path) {
    const std::optional<QByteArray> script = FileUtil::readFile(path);
    if (!script)
        _report(TRACKING_VIEW, "runMigration", "The script could not be read");
    else if (const QString sql = QString::fromUtf8(*script).trimmed(); !sql.isEmpty())
        _execute(sql, "runMigration");
}

bool DatabaseConnection::_execute(const QString& sql, const QString& action, const QString& view) {
    if (!_admit(view, action))
        return false;

    QSqlQuery query(*_connection);
    if (query.exec(sql))
        return true;
    _fail(view, action, query.lastError().text());
    return false;
}

void DatabaseConnection::_report(const QString& view, const QString& action, const QString& message) {
    if (!view.isEmpty())
        TrackingEvent{TrackingEvent::SQL_ERROR, view, action, message, message}.raise(_bus);
}

void DatabaseConnection::_fail(const QString& view, const QString& action, const QString& message) {
    // Outside a transaction this stays false, so one failure does not block the statements after
    // it.
    _transactionFailed = _transactionDepth > 0;
    _report(view, action, message);
}

bool DatabaseConnection::_admit(const QString& view, const QString& action) {
    // After a full disk SQLite may have rolled back by itself, and would commit each further statement on its own.
    if (_transactionFailed)
        return false;
    // Inside a transaction this also sets the failed flag, so the statements that follow are
    // refused without another report.
    if (!isOpen())
        _fail(view, action, "The database is not open");
    return isOpen();
}
