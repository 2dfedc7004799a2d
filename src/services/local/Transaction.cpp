/*
 * Uses a depth count in the connection so that just the outermost transaction begins, commits and
 * rolls back in SQLite. An inner one that ends without success leaves a flag behind, which a later
 * inner commit reads and passes on; the end of the outermost one clears it.
 */
#include "services/local/Transaction.h"

#include <QSqlQuery>

Transaction::Transaction(DatabaseConnection& connection, QString view, QString action)
    : _connection(connection),
      _view(std::move(view)),
      _action(std::move(action)),
      _outermost(connection._transactionDepth++ == 0) {
    if (_outermost)
        _connection._execute("BEGIN IMMEDIATE", _action, _view);
}

Transaction::~Transaction() {
    if (!_ended)
        _end(false);
}

bool Transaction::commit() {
    if (_ended)
        return false;

    const bool succeeded =
        _outermost ? _connection._execute("COMMIT", _action, _view) : !_connection._transactionFailed;
    _end(succeeded);
    return succeeded;
}

void Transaction::_end(bool succeeded) {
    _ended = true;
    --_connection._transactionDepth;
    _connection._transactionFailed = !succeeded && !_outermost;
    if (!_outermost)
        return;

    // Taken out of the connection before they run, so that a step that opens a transaction does
    // not meet them again.
    const auto undoSteps = std::exchange(_connection._undoSteps, {});
    const auto commitSteps = std::exchange(_connection._commitSteps, {});
    if (succeeded) {
        for (const auto& step : commitSteps)
            step();
        return;
    }

    // This fails, harmlessly, when SQLite has rolled back already.
    if (_connection.isOpen())
        QSqlQuery(*_connection.connection()).exec("ROLLBACK");
    for (auto undo = undoSteps.rbegin(); undo != undoSteps.rend(); ++undo)
        (*undo)();
}
