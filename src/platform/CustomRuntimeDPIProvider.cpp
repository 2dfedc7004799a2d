#include "platform/CustomRuntimeDPIProvider.h"

#include <array>

int CustomRuntimeDPIProvider::runtimeDPI() const {
    const double dpi = device.screenDpi();

    // These tablets are held further away than a phone, so their density alone would make everything too small.
    if (device.isIos() && device.screenResolution() == QSize(1536, 2048) && qRound(dpi) == 264)
        return 320;

    constexpr std::array classes{120, 160, 240, 320, 480, 640};
    for (std::size_t i = 0; i + 1 < classes.size(); ++i) {
        if (dpi <= (classes[i] + classes[i + 1]) / 2.0)
            return classes[i];
    }
    return classes.back();
}
