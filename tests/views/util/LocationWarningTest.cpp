#include "events/ModelUpdateEvent.h"
#include "models/ApplicationStateModel.h"
#include "support/ScreenTest.h"
#include "vos/ViewTitles.h"

namespace {

class LocationWarningTest : public ScreenTest {
protected:
    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }

    void warnOverTheChecklist() {
        launch();
        device.location.muted = true;
        openScreen(ViewTitles::CHECKLIST_VIEW);
        waitForView("TurnOnGeolocationView");
    }
};

} // namespace

TEST_F(LocationWarningTest, AsTheFirstScreenItLeadsToLoginOnceAccessIsAllowed) {
    device.location.muted = true;
    launch();
    tap("enableNowButton");
    EXPECT_EQ(device.locationSettings.timesOpened, 1);

    device.location.muted = false;
    device.lifeCycle.leaveAndReturn();
    EXPECT_THAT(titles(), ElementsAre("Login"));
}

TEST_F(LocationWarningTest, IgnoringItShowsTheCoveredScreenAndNoScreenBringsItBack) {
    warnOverTheChecklist();
    tap("ignoreButton");
    waitForView("ChecklistView");
    openScreen(ViewTitles::PICK_LIST_VIEW);
    EXPECT_THAT(titles(), ElementsAre("Login", "Checklist", "Pick List"));
}

TEST_F(LocationWarningTest, ItLeavesOnlyOnceWhenAccessIsReportedTwice) {
    warnOverTheChecklist();
    device.location.muted = false;
    bus().dispatch(ModelUpdateEvent::LOCATION_STATUS_CHANGE, true);
    bus().dispatch(ModelUpdateEvent::LOCATION_STATUS_CHANGE, true);
    EXPECT_THAT(titles(), ElementsAre("Login", "Checklist"));
}

TEST_F(LocationWarningTest, ADeviceWithoutASettingsPageOffersOnlyIgnore) {
    device.location.muted = true;
    device.locationSettings.supported = false;
    launch();
    EXPECT_TRUE(isShown("ignoreButton"));
    EXPECT_FALSE(isShown("enableNowButton") || isShown("homeButton"));
}
