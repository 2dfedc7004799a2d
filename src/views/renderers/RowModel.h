#pragma once

#include "views/renderers/ListRow.h"

#include <QAbstractListModel>

/// The rows of an `ItemList`. It reports only the rows that differ and never resets, so the list keeps its place.
/// Its one role is `entry`, a `ListRow`. Mediators use it through `RowList`.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    explicit RowModel(QObject* parent) : QAbstractListModel(parent) {}

    const QList<ListRow>& rows() const { return _rows; }
    void setRows(const QList<ListRow>& rows);
    void setRow(int row, const ListRow& content);

    /// -1 for none. The selection stays with its row while others come and go.
    int selectedIndex() const { return _selected.row(); }
    /// Marks a row and scrolls it into view. A place that has no row selects none.
    void select(int row);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

signals:
    void selectedIndexChanged();

private:
    QList<ListRow> _rows;
    QPersistentModelIndex _selected;
};
