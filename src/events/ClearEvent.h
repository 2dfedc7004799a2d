#pragma once

#include "framework/EventType.h"

/// What the commands that delete local data tell the screen that asked for it, before they return.
struct ClearEvent {
    /// Some of what was to go is still on the device.
    static constexpr EventType<> FAILED{"clearFailed"};
};
