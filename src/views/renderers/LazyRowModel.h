#pragma once

#include "views/renderers/RowModel.h"

#include <functional>

/// The rows of an `ItemList` that may be long. It keeps none: a row is described when the list comes to show it, so no
/// step costs more with more rows. In return it must be told what has changed.
class LazyRowModel : public RowModel {
public:
    using Describe = std::function<ListRow(int row)>;

    LazyRowModel(QObject* parent, Describe describe) : RowModel(parent), _describe(std::move(describe)) {}

    void insert(int row, int count = 1);
    void refresh(int row);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : _count; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    using RowModel::rows;
    using RowModel::setRow;
    using RowModel::setRows;

    Describe _describe;
    int _count = 0;
};
