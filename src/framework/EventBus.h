#pragma once

#include "framework/EventType.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

/// Calls `handler` with the payload, or with nothing when it does not want one. It may be a member of `owner`.
template <class Owner, class Handler, class Payload>
void invokeHandler(Owner* owner, const Handler& handler, const Payload& payload) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Owner*, const Payload&>)
            (owner->*handler)(payload);
        else
            (owner->*handler)();
    } else if constexpr (std::is_invocable_v<Handler, const Payload&>) {
        handler(payload);
    } else {
        handler();
    }
}

/// Delivers an event at once to those who were listening when it was raised, in the order in which they came.
class EventBus {
public:
    /// The payload is taken by value so that it outlives whatever a listener does to its source.
    template <class Payload>
    void dispatch(EventType<Payload> type, std::type_identity_t<Payload> payload) {
        _dispatch(type.name, &payload);
    }
    void dispatch(EventType<> type) { dispatch(type, {}); }

    /// Listens for as long as `owner` lives. Listening again with the same owner and handler changes nothing.
    template <class Payload, class Owner, class Handler>
    void listen(EventType<Payload> type, Owner* owner, Handler handler) {
        for (const auto& listener : _listeners[type.name]) {
            if (listener->owner == owner && _isSame(listener->handler, handler))
                return;
        }
        _add(type.name, {owner, handler, [owner, handler](const void* payload) {
                             invokeHandler(owner, handler, *static_cast<const Payload*>(payload));
                         }});
    }

    template <class Payload>
    void unlisten(EventType<Payload> type, const QObject* owner) {
        _remove(_listeners[type.name], owner);
    }
    void unlistenAll(const QObject* owner);

private:
    struct Listener {
        QPointer<QObject> owner;
        std::any handler;
        std::function<void(const void*)> call;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Function pointers are told apart by value; a lambda is the only one of its type.
    template <class Handler>
    static bool _isSame(const std::any& known, const Handler& handler) {
        const auto* same = std::any_cast<Handler>(&known);
        if constexpr (std::is_class_v<Handler>)
            return same != nullptr;
        else
            return same && *same == handler;
    }

    void _add(std::string_view type, Listener listener);
    static void _remove(Listeners& listeners, const QObject* owner);
    void _dispatch(std::string_view type, const void* payload);

    std::unordered_map<std::string_view, Listeners> _listeners;
};
