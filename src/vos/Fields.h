#pragma once

#include <QString>
#include <QStringList>

#include <limits>
#include <tuple>

/// What a real number holds until it is given a value.
inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Lists the fields that an object keeps. The one list feeds its table columns, its stored form and its dump;
/// a field left out of it is transient.
#define DRAVLIN_FIELDS(Type, ...)                                                                                      \
    static constexpr QLatin1StringView TYPE_NAME{#Type};                                                               \
    static constexpr QLatin1StringView FIELD_NAMES{#__VA_ARGS__};                                                      \
    auto fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

template <class T>
concept HasFields = requires(T& object) { object.fields(); };

template <HasFields T>
const QStringList& fieldNames() {
    static const QStringList names = QString(T::FIELD_NAMES).remove(' ').split(',');
    return names;
}

/// Calls `visit(name, value)` for each listed field, in order.
template <HasFields T, class Visit>
void forEachField(T& object, Visit visit) {
    auto name = fieldNames<std::remove_const_t<T>>().cbegin();
    std::apply([&](auto&... value) { (visit(*name++, value), ...); }, object.fields());
}
