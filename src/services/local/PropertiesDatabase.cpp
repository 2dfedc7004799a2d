/*
 * Stores settings as key and value rows, and turns empty keys away before any SQL runs.
 */
#include "services/local/PropertiesDatabase.h"

Read<QVariant> PropertiesDatabase::read(const QString& key) {
    if (key.isEmpty())
        return {};
    const Read<QVariantList> values = _selectColumn("read", "SELECT value FROM properties WHERE key = ?", {key});
    // value(0) of an empty list is a null QVariant, which stands for a missing key.
    return {values.value(0), values.failed};
}

bool PropertiesDatabase::write(const QString& key, const QVariant& value) {
    return !key.isEmpty() && _run("write", "REPLACE INTO properties (key, value) VALUES (?, ?)", {key, value});
}

bool PropertiesDatabase::update(const QString& key, const QVariant& value) {
    return !key.isEmpty() && _run("update", "UPDATE properties SET value = ? WHERE key = ?", {value, key});
}

bool PropertiesDatabase::destroy(const QString& key) {
    return !key.isEmpty() && _destroy("destroy", "key = ?", {key}) == 1;
}

int PropertiesDatabase::destroyAllUnder(const QString& key) {
    if (key.isEmpty())
        return 0;
    // For "sync" the first 5 characters must equal "sync/", so "sync/last" goes and "synced"
    // stays. Unlike LIKE, this takes % and _ literally.
    return _destroy("destroyAllUnder", "key = ? OR substr(key, 1, ?) = ?", {key, key.size() + 1, key + '/'});
}

bool PropertiesDatabase::destroyAll() {
    return _destroy("destroyAll") > 0;
}
