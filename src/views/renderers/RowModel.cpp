/*
 * Merges a new list of rows into the shown one in place, from the top down: rows whose key is gone
 * are removed, rows with new keys are inserted, and the others are rewritten where they differ.
 * The selection is a persistent index, which Qt shifts with inserts and removals; setRows() itself
 * moves it when rows changed their order.
 */
#include "views/renderers/RowModel.h"

#include <QSet>

namespace {

QSet<QString> keysOf(const QList<ListRow>& rows) {
    QSet<QString> keys;
    for (const ListRow& row : rows)
        keys << row.key;
    return keys;
}

/// How many rows from `start` on the other list has no place for: all, when it ends there, else those it lacks.
int strangers(const QList<ListRow>& rows, int start, const QList<ListRow>& other, const QSet<QString>& otherKeys) {
    int end = start;
    while (end < rows.size() && (start >= other.size() || !otherKeys.contains(rows[end].key)))
        ++end;
    return end - start;
}

} // namespace

void RowModel::setRows(const QList<ListRow>& rows) {
    const QSet<QString> oldKeys = keysOf(_rows);
    const QSet<QString> newKeys = keysOf(rows);
    const int selectedBefore = selectedIndex();
    const QString selectedKey = _selected.isValid() ? _rows[selectedBefore].key : QString();

    // From A B C to A D C: A is kept, B is removed, D is inserted at its place, and C is compared
    // and left alone. After a removal the row number stays, since the next row has moved up into
    // it.
    for (int row = 0; row < std::max(rows.size(), _rows.size());) {
        if (const int gone = strangers(_rows, row, rows, newKeys)) {
            beginRemoveRows({}, row, row + gone - 1);
            _rows.remove(row, gone);
            endRemoveRows();
        } else if (const int come = strangers(rows, row, _rows, oldKeys)) {
            beginInsertRows({}, row, row + come - 1);
            _rows.insert(row, come, {});
            std::copy_n(rows.begin() + row, come, _rows.begin() + row);
            endInsertRows();
            row += come;
        } else {
            // Both lists have this row, or strangers() would have counted the rest of the longer
            // one.
            setRow(row, rows[row]);
            ++row;
        }
    }

    // Rows that only changed their order were rewritten where they stood.
    if (!selectedKey.isEmpty() && _rows.value(selectedIndex()).key != selectedKey)
        _selected = index(int(std::ranges::find(rows, selectedKey, &ListRow::key) - rows.begin()));
    if (selectedIndex() != selectedBefore)
        emit selectedIndexChanged();
}

void RowModel::setRow(int row, const ListRow& content) {
    // The row must exist. Equal content emits nothing, so an unchanged row is not redrawn.
    if (_rows.at(row) == content)
        return;
    _rows[row] = content;
    emit dataChanged(index(row), index(row));
}

void RowModel::select(int row) {
    _selected = index(row);
    emit selectedIndexChanged();
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    return role == Qt::UserRole ? QVariant::fromValue(_rows.value(index.row())) : QVariant();
}
