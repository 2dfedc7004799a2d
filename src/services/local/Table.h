#pragma once

#include "services/local/DatabaseConnection.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>

class QSqlQuery;

/// What a read found: an optional row, a list or a value. A failed read is empty, like one that found nothing, so look
/// at `failed` before concluding that nothing is stored.
template <class T>
struct Read : T {
    bool failed = false;
};

/// Runs one table's statements, each prepared once per connection, and turns their errors into "sqlError" events.
class Table : private QObject {
public:
    ~Table() override;

    /// Creates the table as the seed has it, unless it exists.
    [[nodiscard]] bool createTable();

    /// The texts of the statements that are prepared at present.
    QStringList statements() const;
    /// Closing the database does this by itself.
    void clearStatements();

protected:
    /// A table without a `trackingView` raises no events.
    Table(DatabaseConnection& connection, QString name, QString trackingView);

    /// Binds `values` to the statement's question marks and runs it; `use` then takes what it needs from the result.
    [[nodiscard]] bool _run(const QString& action, const QString& sql, const QVariantList& values = {},
                            const std::function<void(QSqlQuery&)>& use = {});
    /// The first column of each row.
    Read<QVariantList> _selectColumn(const QString& action, const QString& sql, const QVariantList& values = {});
    /// The number of rows deleted, or -1.
    [[nodiscard]] int _destroy(const QString& action, const QString& condition = {}, const QVariantList& values = {});
    void _report(const QString& action, const QString& message);

    static QString _where(const QString& condition) { return condition.isEmpty() ? QString() : " WHERE " + condition; }

    DatabaseConnection& _connection;
    const QString _name;
    const QString _trackingView;

private:
    QSqlQuery* _prepared(const QString& action, const QString& sql);

    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> _statements;
};
