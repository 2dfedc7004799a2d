/*
 * Makes a singleton at its first request and keeps it until the injector goes.
 */
#include "framework/Injector.h"

#include <QScopeGuard>

Injector::~Injector() {
    // Last made, first dropped: nothing outlives what it depends on.
    while (!_owned.empty())
        _owned.pop_back();
}

void* Injector::_get(std::type_index type) {
    const auto found = _bindings.find(type);
    if (found == _bindings.end())
        qFatal("Nothing is mapped for %s", type.name());

    Binding& binding = found->second;
    if (!binding.instance) {
        // When two types need each other, the nested request for the first stops here instead of
        // recursing without end.
        if (std::exchange(binding.making, true))
            qFatal("%s depends on itself", type.name());
        const auto mayBeAskedAgain = qScopeGuard([&binding] { binding.making = false; });
        std::shared_ptr<void> made = binding.make();
        binding.instance = made.get();
        // Its dependencies were stored during `make`, so they come earlier in the list.
        _owned.push_back(std::move(made));
    }
    return binding.instance;
}
