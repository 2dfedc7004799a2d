/*
 * Lets one flag, `_removed`, end attaching and delayed steps for good.
 */
#include "framework/Mediator.h"

#include "framework/UncaughtErrors.h"

#include <utility>

void Mediator::preRegister() {
    if (!_removed)
        stopUncaughtErrors([this] { onRegister(); });
}

void Mediator::preRemove() {
    if (std::exchange(_removed, true))
        return;
    _bus.unlistenAll(this);
    stopUncaughtErrors([this] { onRemove(); });
}

void Mediator::callLater(std::function<void()> step) {
    _callLaterQueue.callLater(this, [this, step = std::move(step)] {
        // Tested when the step runs, as a removed mediator may still exist.
        if (!_removed)
            step();
    });
}
