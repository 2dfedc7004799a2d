#pragma once

#include "platform/Clock.h"
#include "services/local/Table.h"
#include "vos/Keys.h"

#include <concepts>

/// A table whose columns are the listed fields of `Row`. Lists come in the order in which the rows were created.
/// A failed write leaves its row object as it was; a delete returns the number of rows deleted, or -1.
template <class Row>
class RecordTable : public Table {
public:
    using Found = Read<std::optional<Row>>;
    using Rows = Read<QList<Row>>;

    /// Inserts the row, and gives it its id and both its times.
    [[nodiscard]] bool create(Row& row);
    /// Writes the row over the one that has its id, if any has.
    [[nodiscard]] bool update(Row& row);
    /// Updates the row that has the same select key, or else creates it. A failed look-up writes nothing.
    [[nodiscard]] bool save(Row& row);

    /// The first row that has this one's select key.
    Found select(const Row& key);
    Rows selectAll();
    Rows selectAllCreatedBefore(const QDateTime& time);
    Rows selectAllUpdatedBefore(const QDateTime& time);
    Rows selectAllByPlanogram(const PlanogramKey& key)
        requires std::derived_from<Row, PlanogramKey>
    {
        return _selectRows("selectAllByPlanogram", BY_PLANOGRAM, _keyValues(key));
    }
    /// The number of rows, none of which is read for it. None when they cannot be counted.
    std::optional<int> count();

    [[nodiscard]] int destroyById(int id);
    [[nodiscard]] int destroyAll();
    [[nodiscard]] int destroyAllCreatedBefore(const QDateTime& time);
    [[nodiscard]] int destroyAllUpdatedBefore(const QDateTime& time);
    [[nodiscard]] int destroyAllBySchedule(const ScheduleKey& key)
        requires std::derived_from<Row, ScheduleKey>
    {
        return _destroy("destroyAllBySchedule", BY_SCHEDULE, _keyValues(key));
    }

    [[nodiscard]] bool dropTable();

protected:
    static inline const QString BY_SCHEDULE =
        "retailerId = ? AND divisionId = ? AND storeId = ? AND projectId = ? AND orderControlId = ?";
    static inline const QString BY_PLANOGRAM =
        "retailerId = ? AND divisionId = ? AND storeId = ? AND projectId = ? AND orderControlId = ? AND planoId = ?";

    struct Shape {
        QString name;
        QString trackingView;
        /// The columns that `select` and `save` compare, besides the row's schedule or planogram key.
        QStringList selectKey;
        QStringList fieldsWithoutColumn;
        QString order = "id";
    };

    RecordTable(DatabaseConnection& connection, const Clock& clock, const Shape& shape);

    // A table that offers these makes them public.

    /// The highest id; 0 when there is none or the read fails.
    int selectLastId();
    /// Writes the row under its own id, in place of any that has it. A row with the id 0 is given a new one.
    [[nodiscard]] bool replace(Row& row);
    /// Replaces all the rows in one transaction, or none of them.
    [[nodiscard]] bool replaceMultiple(QList<Row>& rows);

    /// The row as it is written and matched.
    virtual Row _asStored(Row row) const { return row; }

    Rows _selectRows(const QString& action, const QString& condition = {}, const QVariantList& values = {});
    Found _selectById(const QString& action, int id);
    /// Returns the id under which the row was written.
    [[nodiscard]] std::optional<int> _replace(const QString& action, const Row& row, const QVariant& createdAt,
                                              const QVariant& updatedAt);

    static QVariantList _keyValues(const ScheduleKey& key);
    static QVariantList _keyValues(const PlanogramKey& key);

    const Clock& _clock;

private:
    /// Some of the row's fields, in the order of its list.
    struct Columns {
        explicit Columns(const std::function<bool(const QString&)>& isWanted);

        QStringList names;
        QList<bool> wanted; ///< For each field of the row.
    };

    QVariantList _values(const Row& row, const Columns& columns) const;
    Rows _read(const QString& action, const QString& sql, const QVariantList& values);
    Found _selectFirst(const QString& action, const QString& condition, const QVariantList& values);
    std::optional<int> _insert(const QString& action, const QString& sql, const QVariantList& values);

    const Columns _all;
    const Columns _data; ///< All but the id and the two times.
    const Columns _key;
    const QString _order;
    const QString _byKey;
    const QString _selectSql;
    const QString _createSql;
    const QString _replaceSql;
    const QString _updateSql;
};
