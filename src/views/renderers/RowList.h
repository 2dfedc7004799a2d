#pragma once

#include "views/renderers/RowModel.h"

/// A mediator's items and the rows that show them. `describe` says what an item's row looks like just now.
template <class Item>
class RowList : public RowModel {
public:
    using Describe = std::function<ListRow(const Item&)>;

    RowList(QObject* parent, Describe describe) : RowModel(parent), _describe(std::move(describe)) {}

    const QList<Item>& items() const { return _items; }
    void setItems(QList<Item> items) {
        _items = std::move(items);
        refresh();
    }

    /// None for a place that has no row, as when the row went away under the rep's finger.
    Item* at(int row) { return row >= 0 && row < _items.size() ? &_items[row] : nullptr; }
    Item* selected() { return at(selectedIndex()); }

    /// Describes every item again, and redraws the rows that come out differently.
    void refresh() {
        QList<ListRow> described;
        described.reserve(_items.size());
        for (const Item& item : std::as_const(_items))
            described << _describe(item);
        setRows(described);
    }

    void refresh(int row) {
        if (const Item* item = at(row))
            setRow(row, _describe(*item));
    }

private:
    QList<Item> _items;
    Describe _describe;
};
