#pragma once

#include <utility>

/// Runs `step` and drops whatever it throws. Neither Qt's event loop nor the QML engine survives an exception, and a
/// rep in a store is better served by an app that goes on from where it is than by one that has vanished.
template <class Step>
void stopUncaughtErrors(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}
