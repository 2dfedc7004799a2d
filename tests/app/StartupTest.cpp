/*
 * Starts the app against fake device services and a test portal, and checks which screen the
 * start-up ends on and how location, online status and request tracing behave afterwards. Several
 * tests start the app again in mid-test, with the device changed in between, to compare outcomes.
 * Time and permission answers come from the test, while replies of the portal have to be waited
 * for.
 */
#include "controllers/StartupCommand.h"
#include "events/TrackingEvent.h"
#include "models/ApplicationStateModel.h"
#include "platform/Dialogs.h"
#include "support/AppTest.h"

#include <QSignalSpy>

#include <cmath>

namespace {

struct StartupTest : AppTest {
    ApplicationStateModel& state() { return get<ApplicationStateModel>(); }
};

} // namespace

TEST_F(StartupTest, WaitsForThePermissionsAndStopsWhenTheyAreRefused) {
    device.permissions.current = Permissions::Status::NotDetermined;
    startApp();
    device.permissions.answer(Permissions::Status::ShouldExplain);
    // The answer ShouldExplain leads to a second request, and no screen opens until that one is
    // answered.
    EXPECT_EQ(device.permissions.requests.size(), 2);
    EXPECT_EQ(state().currentView(), "None");
    device.permissions.answer(Permissions::Status::Authorised);
    EXPECT_EQ(state().currentView(), "Login");

    device.permissions.current = Permissions::Status::NotDetermined;
    startApp();
    const QSignalSpy toasts(&get<Dialogs>(), &Dialogs::toastRequested);
    device.permissions.answer(Permissions::Status::Denied);
    EXPECT_EQ(state().currentView(), "Permissions");
    // The first refusal is told as every later one is, beside the screen that explains it.
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first().first().toString(), QString(StartupCommand::PERMISSIONS_REFUSED));
    EXPECT_EQ(toasts.first().last().toInt(), 5000);

    device.info.osName = "iOS 17";
    startApp();
    // On iOS the start-up reaches the login without an answer from the test.
    EXPECT_EQ(state().currentView(), "Login");
}

TEST_F(StartupTest, OpensTheLocationWarningOnlyWhenASensorSaysThatAccessIsOff) {
    device.location.muted = true;
    startApp();
    EXPECT_EQ(state().currentView(), "Turn On Geolocation");

    // Access is still muted, but without a sensor there is nothing to warn about.
    device.location.supported = false;
    startApp();
    EXPECT_EQ(state().currentView(), "Login");
}

TEST_F(StartupTest, PollsQuicklyUntilTheFirstFixAndNotAtAllOnceStopped) {
    startApp();
    EXPECT_TRUE(std::isnan(state().latitude()));
    EXPECT_EQ(device.location.interval, 1000ms);

    emit device.location.positionUpdated(41.5, -93.25);
    // The first fix slows the polling from one second to four minutes.
    EXPECT_EQ(device.location.interval, 240000ms);
    state().stopPollingForLocation();
    emit device.location.positionUpdated(0, 0);
    // The position sent after the stop is ignored, so the earlier one stands.
    EXPECT_EQ(std::pair(state().latitude(), state().longitude()), std::pair(41.5, -93.25));
}

TEST_F(StartupTest, TheOnlineFlagFollowsThePortalOnceItIsWatched) {
    startApp();
    state().startPollingForOnlineStatus();
    EXPECT_TRUE(waitUntil([&] { return state().online(); }));
    portal.stop();
    // Moves the clock on so that the portal is asked again and found gone.
    device.clock.advance(30s);
    EXPECT_TRUE(waitUntil([&] { return !state().online(); }));
}

TEST_F(StartupTest, TracingARequestTakesThePasswordOutOfIt) {
    startApp();
    RequestObject request;
    request.set("user_pass", "hunter2");
    TrackingEvent{TrackingEvent::VIEW, "info", "showView", &request}.raise(bus());
    EXPECT_EQ(request.value("user_pass"), "hunter2");
    TrackingEvent::step("serviceRequest", &request).raise(bus());
    // The password is replaced in the request object itself, and by the step event, not by the
    // VIEW event before it.
    EXPECT_EQ(request.value("user_pass"), "[password omitted]");
}
