#pragma once

#include "platform/DeviceInfo.h"

/// Sorts the screen into the density class by which skins and icons choose their sizes.
struct CustomRuntimeDPIProvider {
    DeviceInfo& device;

    /// One of 120, 160, 240, 320, 480 and 640.
    int runtimeDPI() const;
};
