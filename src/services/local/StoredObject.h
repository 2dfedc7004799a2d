#pragma once

#include <QByteArray>

#include <memory>

/// Turns an object, with all that it owns, into bytes and back: a `ScheduleDetailsVO`, a `SummaryVO` or a `UserVO`.
///
/// Only listed fields are kept. What was shared is shared again, and a weak reference finds its object again when that
/// is owned within the same stored object.
template <class T>
struct StoredObject {
    static QByteArray write(const T& object);

    /// Null when the bytes are damaged or cut off, or were written with other field lists. Time and memory stay in
    /// step with the number of bytes, whatever they hold.
    static std::shared_ptr<T> read(const QByteArray& bytes);

    /// The same without the checksum in front, which no fuzzer would get past.
    static QByteArray writeContent(const T& object);
    static std::shared_ptr<T> readContent(const QByteArray& content);
};
