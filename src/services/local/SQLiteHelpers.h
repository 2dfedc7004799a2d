#pragma once

#include <QDateTime>
#include <QVariant>

/// Reads a stored value as one type. A value of any other counts as none.
struct SQLiteHelpers {
    static QString getReadAsString(const QVariant& value) {
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    }
    static bool getReadAsBoolean(const QVariant& value) { return value.toDouble() == 1; }
    static QDateTime getReadAsDate(const QVariant& value) {
        return value.typeId() == QMetaType::QDateTime ? value.toDateTime() : QDateTime();
    }
};
