#include "framework/EventBus.h"

#include "framework/UncaughtErrors.h"

void EventBus::unlistenAll(const QObject* owner) {
    for (auto& [type, listeners] : _listeners)
        _remove(listeners, owner);
}

void EventBus::_add(std::string_view type, Listener listener) {
    Listeners& listeners = _listeners[type];
    _remove(listeners, nullptr); // Those whose owner has died.
    listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventBus::_remove(Listeners& listeners, const QObject* owner) {
    for (const auto& listener : listeners) {
        // A dispatch under way may still hold the listener; without an owner it is passed over.
        if (listener->owner == owner)
            listener->owner.clear();
    }
    std::erase_if(listeners, [](const auto& listener) { return listener->owner.isNull(); });
}

void EventBus::_dispatch(std::string_view type, const void* payload) {
    const Listeners snapshot = _listeners[type];
    for (const auto& listener : snapshot) {
        if (listener->owner)
            stopUncaughtErrors([&] { listener->call(payload); });
    }
}
