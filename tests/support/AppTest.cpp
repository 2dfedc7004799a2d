#include "support/AppTest.h"

#include "app/BuildSettings.h"

AppTest::AppTest() : settings(buildSettings()) {
    EXPECT_TRUE(portal.start());
    portal.setToday(device.clock.now().date());
    settings.version = "1.0.0";
    settings.portalUrl = portal.baseUrl();
}

void AppTest::createApp() {
    stopApp();
    app = std::make_unique<Dravlin>(settings);
    device.mapInto(app->context().injector);
}

void AppTest::startApp() {
    createApp();
    app->context().startup();
}
