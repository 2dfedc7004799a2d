/*
 * Runs SQL for a table through a cache of prepared statements keyed by their text. Reads, deletes
 * and creation all pass through `_run`, which asks the connection for leave, binds by position,
 * executes, hands the live result to a callback and finishes the statement, so that it can be used
 * again. Anything a caller wants from the query has to be taken inside that callback.
 */
#include "services/local/Table.h"

#include <QSqlError>
#include <QSqlQuery>

Table::Table(DatabaseConnection& connection, QString name, QString trackingView)
    : _connection(connection), _name(std::move(name)), _trackingView(std::move(trackingView)) {
    // With the table itself as context, the signal is disconnected when the table is destroyed.
    connect(&_connection, &DatabaseConnection::statementsExpired, static_cast<QObject*>(this),
            [this] { clearStatements(); });
}

// Defined here because destroying the cached queries needs the full `QSqlQuery`, which the header
// merely declares.
Table::~Table() = default;

bool Table::createTable() {
    const std::optional<QByteArray> definition = FileUtil::readFile(":/assets/data/" + _name + ".sql");
    return definition && _run("createTable", QString::fromUtf8(*definition).trimmed());
}

QStringList Table::statements() const {
    QStringList texts;
    for (const auto& statement : _statements)
        texts << statement.first;
    return texts;
}

void Table::clearStatements() {
    _statements.clear();
}

bool Table::_run(const QString& action, const QString& sql, const QVariantList& values,
                 const std::function<void(QSqlQuery&)>& use) {
    // A refusal returns false without a call to `_fail` here; a statement that cannot be prepared
    // was already reported by `_prepared`.
    QSqlQuery* query = _connection._admit(_trackingView, action) ? _prepared(action, sql) : nullptr;
    if (!query)
        return false;

    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values[i]);
    const bool executed = query->exec();
    if (executed && use)
        use(*query);

    // Stepping through the rows can fail too.
    const QSqlError error = query->lastError();
    // An unfinished select would keep the write-ahead log from being emptied.
    query->finish();
    if (executed && !error.isValid())
        return true;
    _connection._fail(_trackingView, action, error.text());
    return false;
}

Read<QVariantList> Table::_selectColumn(const QString& action, const QString& sql, const QVariantList& values) {
    QVariantList column;
    const bool succeeded = _run(action, sql, values, [&](QSqlQuery& query) {
        while (query.next())
            column << query.value(0);
    });
    // An error midway discards what was read, so a partial column is not taken for a whole one.
    return {succeeded ? column : QVariantList(), !succeeded};
}

int Table::_destroy(const QString& action, const QString& condition, const QVariantList& values) {
    int deleted = 0;
    const bool succeeded = _run(action, "DELETE FROM " + _name + _where(condition), values,
                                [&](QSqlQuery& query) { deleted = query.numRowsAffected(); });
    return succeeded ? deleted : -1;
}

void Table::_report(const QString& action, const QString& message) {
    _connection._report(_trackingView, action, message);
}

QSqlQuery* Table::_prepared(const QString& action, const QString& sql) {
    if (const auto found = _statements.find(sql); found != _statements.end())
        return found->second.get();

    auto query = std::make_unique<QSqlQuery>(*_connection.connection());
    query->setForwardOnly(true);
    // A statement that fails to prepare is not cached, so the next call tries again.
    if (!query->prepare(sql)) {
        _connection._fail(_trackingView, action, query->lastError().text());
        return nullptr;
    }
    return (_statements[sql] = std::move(query)).get();
}
