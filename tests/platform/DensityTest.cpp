/*
 * Feeds one provider a fake device whose fields change between calls, so each expectation relies
 * on the dpi being read afresh.
 */
#include "platform/CustomRuntimeDPIProvider.h"
#include "support/FakeDevice.h"
#include "support/Testing.h"

TEST(DensityTest, AScreenFallsIntoTheNearestClassExceptOneTablet) {
    FakeDeviceInfo device;
    device.resolution = {1536, 2048};
    const CustomRuntimeDPIProvider provider{device};
    for (const auto& [dpi, densityClass] :
         {std::pair(96, 120), {160, 160}, {264, 240}, {326, 320}, {440, 480}, {800, 640}}) {
        device.dpi = dpi;
        EXPECT_EQ(provider.runtimeDPI(), densityClass) << dpi;
    }
    // The same 264 that gave 240 above gives 320 here.
    device.ios = true;
    device.dpi = 264;
    EXPECT_EQ(provider.runtimeDPI(), 320);
}
