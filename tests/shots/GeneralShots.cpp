/*
 * Takes shots of screens that belong to no single workflow, most of them opened directly by title
 * with the data they need.
 */
#include "shots/ShotTest.h"
#include "vos/ViewTitles.h"

using GeneralShots = ShotTest;

TEST_F(GeneralShots, LocationWarning) {
    device.location.muted = true;
    launch();
    shot("TurnOnGeolocation");
}

TEST_F(GeneralShots, TextAndSignature) {
    launch();
    openScreen(ViewTitles::ENTER_TEXT_VIEW, EnterTextData{std::make_shared<QString>(), "Enter your comments"});
    typeKeys("Bay 3 was blocked by a pallet, so the bottom shelf is still to do.");
    shot("EnterText");

    openScreen(ViewTitles::ENTER_SIGNATURE_VIEW, EnterSignatureData{std::make_shared<QImage>()});
    shot("EnterSignature");
}

TEST_F(GeneralShots, ClearingData) {
    launch();
    openScreen(ViewTitles::CLEAR_DATA_VIEW);
    shot("ClearCache");

    // No tap leads to the question: the device clock moves on by a day and then 36 seconds, and
    // the view must appear by itself.
    device.clock.setNow(device.clock.now().addDays(1));
    device.clock.advance(36s);
    waitForView("ConfirmClearTimeView");
    shot("ConfirmClearTime");
}
