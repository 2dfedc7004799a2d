#include "app/screens/Screens.h"
#include "views/general/mediators/LoginMediator.h"
#include "views/general/mediators/MainMenuMediator.h"
#include "views/general/mediators/MobileTermsAndConditionsMediator.h"
#include "views/general/mediators/WebMediator.h"
#include "views/util/mediators/ClearCacheMediator.h"
#include "views/util/mediators/ConfirmClearTimeMediator.h"
#include "views/util/mediators/EnterSignatureMediator.h"
#include "views/util/mediators/EnterTextMediator.h"
#include "views/util/mediators/TurnOnGeolocationMediator.h"
#include "vos/ViewTitles.h"

void mapGeneralScreens(ScreenMap& screens) {
    screens.map<LoginMediator>("LoginView", {ViewTitles::LOGIN_VIEW});
    screens.map<MainMenuMediator>("MainMenuView", {ViewTitles::MAIN_MENU_VIEW});
    screens.map<MobileTermsAndConditionsMediator>("MobileTermsAndConditionsView",
                                                  {ViewTitles::MOBILE_TERMS_AND_CONDITIONS_VIEW});
    screens.map<WebMediator>("WebView",
                             {ViewTitles::ANNOUCEMENTS_VIEW, ViewTitles::CERTIFICATION_VIEW, ViewTitles::CONTACTS_VIEW,
                              ViewTitles::EXTERNAL_VIEW, ViewTitles::FORMS_VIEW, ViewTitles::FUTURE_SCHEDULES_VIEW,
                              ViewTitles::MERCHANDISER_MANUAL_VIEW, ViewTitles::NOTIFICATIONS_VIEW,
                              ViewTitles::PAYROLL_VIEW, ViewTitles::PROFILE_VIEW, ViewTitles::TRAINING_VIEW});

    screens.map<ClearCacheMediator>("ClearCacheView", {ViewTitles::CLEAR_DATA_VIEW});
    screens.map<ConfirmClearTimeMediator>("ConfirmClearTimeView", {ViewTitles::CONFIRM_CLEAR_DATA_VIEW});
    screens.map<EnterSignatureMediator>("EnterSignatureView", {ViewTitles::ENTER_SIGNATURE_VIEW});
    screens.map<EnterTextMediator>("EnterTextView", {ViewTitles::ENTER_TEXT_VIEW});
    screens.map<TurnOnGeolocationMediator>("TurnOnGeolocationView", {ViewTitles::TURN_ON_GEOLOCATION});
}
