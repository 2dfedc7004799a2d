#pragma once

#include "services/local/DatabaseConnection.h"

/// Makes the writes of a scope, to any tables, all or nothing and one durable commit. It rolls back unless committed.
///
/// A transaction inside another becomes part of it. Once a statement has failed or an inner transaction has been left
/// uncommitted, nothing more runs until the outermost one has ended, and none of it is stored.
class Transaction {
public:
    /// A failure to begin or to commit is reported under this view and action.
    explicit Transaction(DatabaseConnection& connection, QString view = DatabaseConnection::TRACKING_VIEW,
                         QString action = "transaction");
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Ends the transaction. Only the outermost one's success means that the writes are on disk.
    [[nodiscard]] bool commit();

    /// Takes back what is not in the database, such as a field or a file, if the outermost transaction is rolled back.
    /// The last one given runs first, once the database is usable again.
    void onRollback(std::function<void()> undo) { _connection._undoSteps.push_back(std::move(undo)); }
    /// Does what could not be taken back, once the outermost transaction is on disk.
    void onCommit(std::function<void()> step) { _connection._commitSteps.push_back(std::move(step)); }

    /// On a rollback the object, if there is one, becomes again what it is now. What it points to does not.
    template <class T>
    void restoreOnRollback(const std::shared_ptr<T>& object) {
        if (object)
            onRollback([object, before = *object] { *object = before; });
    }

private:
    void _end(bool succeeded);

    DatabaseConnection& _connection;
    const QString _view;
    const QString _action;
    const bool _outermost;
    bool _ended = false;
};
