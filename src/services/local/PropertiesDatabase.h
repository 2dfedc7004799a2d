#pragma once

#include "services/local/Table.h"

/// The settings that outlive a restart and the daily clear. A number reads back as a number and a text as a text.
/// An empty key holds nothing and takes nothing.
class PropertiesDatabase : public Table {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"PropertiesDatabase"};

    explicit PropertiesDatabase(DatabaseConnection& connection) : Table(connection, "properties", TRACKING_VIEW) {}

    /// Null when the key has no value.
    Read<QVariant> read(const QString& key);
    [[nodiscard]] bool write(const QString& key, const QVariant& value);
    /// A key that has no value stays without one.
    [[nodiscard]] bool update(const QString& key, const QVariant& value);

    // Whether anything was deleted.
    [[nodiscard]] bool destroy(const QString& key);
    [[nodiscard]] bool destroyAll();
    /// The key and the keys below it ("key/..."). The number deleted, or -1.
    [[nodiscard]] int destroyAllUnder(const QString& key);
};
