#pragma once

#include <string_view>

/// The payload of an event that carries nothing.
struct NoPayload {};

/// Names a kind of event and fixes the type of what it carries, so that a wrong handler does not compile.
template <class Payload = NoPayload>
struct EventType {
    std::string_view name;

    bool operator==(const EventType&) const = default;
};
