#pragma once

#include "views/renderers/RowModel.h"

/// A `RowList` for lists of thousands. It keeps the items, and a row is described only when the list comes to show it,
/// so that a new set of items costs a pass over them and nothing more for each row.
template <class Item>
class LazyRowList : public RowModel {
public:
    using Describe = std::function<ListRow(const Item&)>;

    LazyRowList(QObject* parent, Describe describe) : RowModel(parent), _describe(std::move(describe)) {}

    const QList<Item>& items() const { return _items; }

    /// Keeps the rows of the items that stay at either end and puts the new ones between them, so the list keeps its
    /// place when items come or go in one stretch. The rows kept are described again when shown.
    void setItems(QList<Item> items) {
        const qsizetype shorter = std::min(_items.size(), items.size());
        qsizetype head = 0;
        while (head < shorter && _items[head] == items[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && _items[_items.size() - 1 - tail] == items[items.size() - 1 - tail])
            ++tail;

        if (const qsizetype gone = _items.size() - head - tail) {
            beginRemoveRows({}, int(head), int(head + gone - 1));
            _items.remove(head, gone);
            endRemoveRows();
        }
        if (const qsizetype come = items.size() - head - tail) {
            beginInsertRows({}, int(head), int(head + come - 1));
            _items.insert(head, come, {});
            std::move(items.begin() + head, items.begin() + head + come, _items.begin() + head);
            endInsertRows();
        }
        if (!_items.isEmpty())
            emit dataChanged(index(0), index(int(_items.size() - 1)));
    }

    /// None for a place that has no row, as when the row went away under the rep's finger.
    const Item* at(int row) const { return row >= 0 && row < _items.size() ? &_items[row] : nullptr; }

    void refresh(int row) {
        if (at(row))
            emit dataChanged(index(row), index(row));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_items.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        const Item* item = at(index.row());
        return role == Qt::UserRole && item ? QVariant::fromValue(_describe(*item)) : QVariant();
    }

private:
    using RowModel::rows;
    using RowModel::setRow;
    using RowModel::setRows;

    QList<Item> _items;
    Describe _describe;
};
