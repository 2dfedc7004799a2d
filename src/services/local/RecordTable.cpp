/*
 * Derives a table's SQL from the field list of its row type, and moves values between row objects
 * and statements by position. The constructor picks the column subsets and builds the statement
 * texts from them; `_values` yields bindings in the order of those names, and `_read` takes result
 * columns back in it. A change to the order of a statement's columns therefore needs the same
 * change where its values are appended. Rows get their new times after the statement has
 * succeeded, from the same clock reading that was stored.
 */
#include "services/local/RecordTable.h"

#include "services/local/ColumnValue.h"
#include "services/local/Transaction.h"
#include "vos/AnswerVO.h"
#include "vos/ErrorTO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScanTO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"
#include "vos/UserVO.h"

#include <QSqlQuery>

namespace {

const QStringList STAMP_COLUMNS{"id", "createdAt", "updatedAt"};
const QStringList KEY_COLUMNS{"retailerId", "divisionId", "storeId", "projectId", "orderControlId", "planoId"};

QString insertSql(const QString& verb, const QString& table, const QStringList& columns) {
    return QString("%1 INTO %2 (%3) VALUES (%4)")
        .arg(verb, table, columns.join(", "), QStringList(columns.size(), "?").join(", "));
}

void stamp(RowStamp& row, int id, const QDateTime& time) {
    row = {id, time, time};
}

} // namespace

// `wanted` gets an entry for every field and `names` only for the chosen ones. With the fields id,
// a and b and id unwanted, they are {false, true, true} and {a, b}.
template <class Row>
RecordTable<Row>::Columns::Columns(const std::function<bool(const QString&)>& isWanted) {
    for (const QString& name : fieldNames<Row>()) {
        wanted << isWanted(name);
        if (wanted.last())
            names << name;
    }
}

// The members are initialised in the order of their declaration, which matters: `_data` consults
// `_all`, and the statements need the finished lists. Joining puts the text between the names, so
// the last one gets its " = ?" separately: the keys a and b give "a = ? AND b = ?".
template <class Row>
RecordTable<Row>::RecordTable(DatabaseConnection& connection, const Clock& clock, const Shape& shape)
    : Table(connection, shape.name, shape.trackingView),
      _clock(clock),
      _all([&](const QString& name) { return !shape.fieldsWithoutColumn.contains(name); }),
      _data([&](const QString& name) { return _all.names.contains(name) && !STAMP_COLUMNS.contains(name); }),
      _key([&](const QString& name) { return KEY_COLUMNS.contains(name) || shape.selectKey.contains(name); }),
      _order(" ORDER BY " + shape.order),
      _byKey(_key.names.join(" = ? AND ") + " = ?"),
      _selectSql("SELECT " + _all.names.join(", ") + " FROM " + _name),
      _createSql(insertSql("INSERT", _name, _data.names + QStringList{"createdAt", "updatedAt"})),
      _replaceSql(insertSql("REPLACE", _name, _data.names + QStringList{"createdAt", "updatedAt", "id"})),
      _updateSql("UPDATE " + _name + " SET " + _data.names.join(" = ?, ") + " = ?, updatedAt = ? WHERE id = ?") {}

template <class Row>
bool RecordTable<Row>::create(Row& row) {
    const QDateTime now = _clock.now();
    const QVariant time = ColumnValue::from(now);
    const std::optional<int> id = _insert("create", _createSql, _values(row, _data) << time << time);
    if (id)
        stamp(row, *id, now);
    return id.has_value();
}

// `createdAt` is not in the statement, so the stored one stays. An id that matches no row is still
// a success, and gives the object a new `updatedAt`.
template <class Row>
bool RecordTable<Row>::update(Row& row) {
    const QDateTime now = _clock.now();
    if (!_run("update", _updateSql, _values(row, _data) << ColumnValue::from(now) << row.id))
        return false;
    row.updatedAt = now;
    return true;
}

template <class Row>
bool RecordTable<Row>::save(Row& row) {
    const Read<QVariantList> ids =
        _selectColumn("select", "SELECT id FROM " + _name + _where(_byKey) + " LIMIT 1", _values(row, _key));
    // A failed look-up is empty too, so this has to come first, or an error would lead to a second
    // row with the same key.
    if (ids.failed)
        return false;
    if (ids.isEmpty())
        return create(row);

    // `update` finds its row by `row.id`, so the stored id has to be in place before the call; the
    // old one is put back if the write fails.
    const int previousId = std::exchange(row.id, ids.first().toInt());
    const bool updated = update(row);
    if (!updated)
        row.id = previousId;
    return updated;
}

template <class Row>
auto RecordTable<Row>::select(const Row& key) -> Found {
    return _selectFirst("select", _byKey, _values(key, _key));
}

template <class Row>
auto RecordTable<Row>::selectAll() -> Rows {
    return _selectRows("selectAll");
}

// The bound is exclusive: a row created at exactly `time` is left out. It goes through the same
// conversion as the stored times, so that like is compared with like.
template <class Row>
auto RecordTable<Row>::selectAllCreatedBefore(const QDateTime& time) -> Rows {
    return _selectRows("selectAllCreatedBefore", "createdAt < ?", {ColumnValue::from(time)});
}

template <class Row>
auto RecordTable<Row>::selectAllUpdatedBefore(const QDateTime& time) -> Rows {
    return _selectRows("selectAllUpdatedBefore", "updatedAt < ?", {ColumnValue::from(time)});
}

template <class Row>
std::optional<int> RecordTable<Row>::count() {
    const Read<QVariantList> result = _selectColumn("count", "SELECT count(*) FROM " + _name);
    return result.failed ? std::nullopt : std::optional(result.value(0).toInt());
}

template <class Row>
int RecordTable<Row>::destroyById(int id) {
    return _destroy("destroyById", "id = ?", {id});
}

template <class Row>
int RecordTable<Row>::destroyAll() {
    return _destroy("destroyAll");
}

template <class Row>
int RecordTable<Row>::destroyAllCreatedBefore(const QDateTime& time) {
    return _destroy("destroyAllCreatedBefore", "createdAt < ?", {ColumnValue::from(time)});
}

template <class Row>
int RecordTable<Row>::destroyAllUpdatedBefore(const QDateTime& time) {
    return _destroy("destroyAllUpdatedBefore", "updatedAt < ?", {ColumnValue::from(time)});
}

template <class Row>
bool RecordTable<Row>::dropTable() {
    return _run("dropTable", "DROP TABLE IF EXISTS " + _name);
}

template <class Row>
int RecordTable<Row>::selectLastId() {
    return _selectColumn("selectLastId", "SELECT max(id) FROM " + _name).value(0).toInt();
}

// Both times become the present one, so the `createdAt` of a row that is replaced is lost.
template <class Row>
bool RecordTable<Row>::replace(Row& row) {
    const QDateTime now = _clock.now();
    const QVariant time = ColumnValue::from(now);
    const std::optional<int> id = _replace("replace", row, time, time);
    if (id)
        stamp(row, *id, now);
    return id.has_value();
}

template <class Row>
bool RecordTable<Row>::replaceMultiple(QList<Row>& rows) {
    if (rows.isEmpty())
        return true;

    const QString action = "replaceMultiple";
    const QDateTime now = _clock.now();
    const QVariant time = ColumnValue::from(now);
    Transaction transaction(_connection, _trackingView, action);
    // The ids wait here until the commit, because a later failure must leave the earlier rows of
    // the list unstamped.
    QList<int> ids;
    for (const Row& row : std::as_const(rows)) {
        const std::optional<int> id = _replace(action, row, time, time);
        if (!id)
            return false;
        ids << *id;
    }
    if (!transaction.commit())
        return false;

    for (qsizetype i = 0; i < rows.size(); ++i)
        stamp(rows[i], ids[i], now);
    return true;
}

template <class Row>
auto RecordTable<Row>::_selectRows(const QString& action, const QString& condition, const QVariantList& values)
    -> Rows {
    return _read(action, _selectSql + _where(condition) + _order, values);
}

// An id below 1 is answered without a query, as not found rather than failed.
template <class Row>
auto RecordTable<Row>::_selectById(const QString& action, int id) -> Found {
    return id < 1 ? Found() : _selectFirst(action, "id = ?", {id});
}

template <class Row>
std::optional<int> RecordTable<Row>::_replace(const QString& action, const Row& row, const QVariant& createdAt,
                                              const QVariant& updatedAt) {
    // A null lets SQLite choose the id, whereas a bound 0 would be stored as the id.
    const QVariant id = row.id == 0 ? QVariant() : row.id;
    return _insert(action, _replaceSql, _values(row, _data) << createdAt << updatedAt << id);
}

template <class Row>
QVariantList RecordTable<Row>::_keyValues(const ScheduleKey& key) {
    return {key.retailerId, key.divisionId, key.storeId, key.projectId, key.orderControlId};
}

template <class Row>
QVariantList RecordTable<Row>::_keyValues(const PlanogramKey& key) {
    return _keyValues(key.scheduleKey()) << key.planoId;
}

// `_asStored` is applied for keys as well as for data, so a look-up compares the form that was
// written.
template <class Row>
QVariantList RecordTable<Row>::_values(const Row& row, const Columns& columns) const {
    QVariantList values;
    values.reserve(columns.wanted.size());
    auto wanted = columns.wanted.cbegin();
    const Row stored = _asStored(row);
    forEachField(stored, [&](const QString&, const auto& field) {
        // Stepped for unwanted fields too, to stay level with them: {false, true, true} over 7, x
        // and 3 binds x and 3.
        if (*wanted++)
            values << ColumnValue::from(field);
    });
    return values;
}

template <class Row>
auto RecordTable<Row>::_read(const QString& action, const QString& sql, const QVariantList& values) -> Rows {
    QList<Row> rows;
    QStringList damaged;
    const bool succeeded = _run(action, sql, values, [&](QSqlQuery& query) {
        while (query.next()) {
            int column = 0;
            auto wanted = _all.wanted.cbegin();
            forEachField(rows.emplace_back(), [&](const QString& name, auto& field) {
                // `column` moves on for wanted fields alone, since the select lists no others. A
                // field without a column, or with a null in it, keeps its default.
                const QVariant value = *wanted++ ? query.value(column++) : QVariant();
                if (!value.isNull() && !ColumnValue::into(field, value))
                    damaged << name;
            });
        }
    });
    for (const QString& name : damaged)
        _report(action, "The stored object in the column " + name + " is damaged");
    // Rows read before an error are dropped, so a failed read is not taken for a short list.
    return {succeeded ? std::move(rows) : QList<Row>(), !succeeded};
}

template <class Row>
auto RecordTable<Row>::_selectFirst(const QString& action, const QString& condition, const QVariantList& values)
    -> Found {
    const Rows rows = _read(action, _selectSql + _where(condition) + " LIMIT 1", values);
    return {rows.isEmpty() ? std::nullopt : std::optional(rows.first()), rows.failed};
}

template <class Row>
std::optional<int> RecordTable<Row>::_insert(const QString& action, const QString& sql, const QVariantList& values) {
    int id = 0;
    // The id has to be taken inside the callback, because `_run` finishes the query afterwards and
    // it then has none to give.
    if (!_run(action, sql, values, [&](QSqlQuery& query) { id = query.lastInsertId().toInt(); }))
        return std::nullopt;
    return id;
}

// The member functions are defined in this source file and not in the header, so a new row type
// needs a line here to link.
template class RecordTable<AnswerTO>;
template class RecordTable<ErrorTO>;
template class RecordTable<FormItemTO>;
template class RecordTable<FormTO>;
template class RecordTable<PlanogramTO>;
template class RecordTable<ScanTO>;
template class RecordTable<ScheduleTO>;
template class RecordTable<TeamMemberTO>;
template class RecordTable<UserVO>;
