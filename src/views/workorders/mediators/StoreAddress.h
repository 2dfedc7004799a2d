#pragma once

#include <QString>

/// The address of precall or components data. A part that is missing is left out with its separator.
template <class Store>
QString storeAddressOf(const Store& store) {
    const auto part = [](const QString& text, const char* separator) {
        return text.isEmpty() ? QString() : text + separator;
    };
    return part(store.address, "\n") + part(store.city, ", ") + part(store.state, ", ");
}
