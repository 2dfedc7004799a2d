#include "app/screens/Screens.h"
#include "views/util/mediators/ClearCacheMediator.h"
#include "views/util/mediators/ConfirmClearTimeMediator.h"
#include "views/util/mediators/EnterSignatureMediator.h"
#include "views/util/mediators/EnterTextMediator.h"
#include "views/util/mediators/TurnOnGeolocationMediator.h"
#include "vos/ViewTitles.h"

void mapGeneralScreens(ScreenMap& screens) {
    screens.map<ClearCacheMediator>("ClearCacheView", {ViewTitles::CLEAR_DATA_VIEW});
    screens.map<ConfirmClearTimeMediator>("ConfirmClearTimeView", {ViewTitles::CONFIRM_CLEAR_DATA_VIEW});
    screens.map<EnterSignatureMediator>("EnterSignatureView", {ViewTitles::ENTER_SIGNATURE_VIEW});
    screens.map<EnterTextMediator>("EnterTextView", {ViewTitles::ENTER_TEXT_VIEW});
    screens.map<TurnOnGeolocationMediator>("TurnOnGeolocationView", {ViewTitles::TURN_ON_GEOLOCATION});
}
