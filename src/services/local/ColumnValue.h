#pragma once

#include "services/local/StoredObject.h"

#include <QDateTime>
#include <QVariant>

/// How each type of field is held in a column. Absent is NULL, and a time is its milliseconds since the epoch.
struct ColumnValue {
    static QVariant from(int value) { return value; }
    static QVariant from(bool value) { return value; }
    static QVariant from(const QString& text) { return text.isNull() ? QVariant() : text; }
    static QVariant from(const std::optional<QString>& text) { return text ? orEmpty(*text) : QVariant(); }
    static QVariant from(const QDateTime& time) { return time.isValid() ? time.toMSecsSinceEpoch() : QVariant(); }

    template <class T>
    static QVariant from(const std::shared_ptr<T>& object) {
        return object ? StoredObject<T>::write(*object) : QVariant();
    }
    template <class T>
    static QVariant from(const std::optional<T>& object) {
        return object ? StoredObject<T>::write(*object) : QVariant();
    }

    /// The empty text for an absent one, which would be bound as NULL and then equal nothing.
    static QString orEmpty(const QString& text) { return text.isNull() ? QString("") : text; }

    /// Fills a field from a column that is not NULL. False for a damaged stored object, which is left absent.
    template <class T>
    static bool into(T& field, const QVariant& value) {
        field = value.value<T>();
        return true;
    }
    static bool into(std::optional<QString>& text, const QVariant& value) { return into(text.emplace(), value); }
    static bool into(QDateTime& time, const QVariant& value) {
        time = QDateTime::fromMSecsSinceEpoch(value.toLongLong());
        return true;
    }

    template <class T>
    static bool into(std::shared_ptr<T>& object, const QVariant& value) {
        object = StoredObject<T>::read(value.toByteArray());
        return object != nullptr;
    }
    template <class T>
    static bool into(std::optional<T>& object, const QVariant& value) {
        if (const auto stored = StoredObject<T>::read(value.toByteArray()))
            object = *stored;
        return object.has_value();
    }
};
