/*
 * Holds only a row count and describes a row when data() asks, so the caller's items must be in
 * place before insert() announces them.
 */
#include "views/renderers/LazyRowModel.h"

void LazyRowModel::insert(int row, int count) {
    if (count <= 0)
        return;
    beginInsertRows({}, row, row + count - 1);
    _count += count;
    endInsertRows();
    // The selection has already shifted with its row: with 5 selected, inserting 2 rows at 3 makes
    // it 7.
    if (selectedIndex() >= row)
        emit selectedIndexChanged();
}

void LazyRowModel::refresh(int row) {
    emit dataChanged(index(row), index(row));
}

QVariant LazyRowModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole)
        return {};
    return QVariant::fromValue(index.isValid() ? _describe(index.row()) : ListRow());
}
