/*
 * Registers the screens that belong to no single visit, such as login, the main menu and the
 * schedule list, along with small helper screens for entering text, errors, logs and permissions.
 * Each call ties a mediator type to a view name and to the titles that the view goes under. One
 * view may serve several titles, as the web view does here.
 */
#include "app/screens/Screens.h"
#include "models/DocumentFetcher.h"
#include "models/ErrorModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "platform/DeviceInfo.h"
#include "platform/Dialogs.h"
#include "platform/LifeCycle.h"
#include "platform/LinkOpener.h"
#include "platform/ShareService.h"
#include "services/local/AnswersDatabase.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/TeamMembersDatabase.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "views/general/mediators/ConfirmExitMediator.h"
#include "views/general/mediators/LoginMediator.h"
#include "views/general/mediators/MainMenuMediator.h"
#include "views/general/mediators/MobileTermsAndConditionsMediator.h"
#include "views/general/mediators/ScheduleListMediator.h"
#include "views/general/mediators/WebMediator.h"
#include "views/util/mediators/ClearCacheMediator.h"
#include "views/util/mediators/ConfirmClearTimeMediator.h"
#include "views/util/mediators/EnterSignatureMediator.h"
#include "views/util/mediators/EnterTextMediator.h"
#include "views/util/mediators/ErrorMediator.h"
#include "views/util/mediators/LogsListMediator.h"
#include "views/util/mediators/PermissionsMediator.h"
#include "views/util/mediators/TurnOnGeolocationMediator.h"
#include "vos/ViewTitles.h"

void mapGeneralScreens(ScreenMap& screens) {
    screens.map<ConfirmExitMediator>("ConfirmExitView", {ViewTitles::CONFIRM_EXIT_VIEW});
    screens.map<LoginMediator>("LoginView", {ViewTitles::LOGIN_VIEW});
    screens.map<MainMenuMediator>("MainMenuView", {ViewTitles::MAIN_MENU_VIEW});
    screens.map<MobileTermsAndConditionsMediator>("MobileTermsAndConditionsView",
                                                  {ViewTitles::MOBILE_TERMS_AND_CONDITIONS_VIEW});
    screens.map<ScheduleListMediator>("ScheduleListView", {ViewTitles::SCHEDULE_LIST_VIEW});
    // Eleven titles share this one view and mediator, so the title is what tells these pages
    // apart. Some resemble titles of native screens: PAYROLL_VIEW is a web page while
    // WO_PAYROLL_VIEW belongs to PayrollView, and TRAINING_VIEW is separate from the two
    // TRAINING_MATERIALS titles.
    screens.map<WebMediator>("WebView",
                             {ViewTitles::ANNOUCEMENTS_VIEW, ViewTitles::CERTIFICATION_VIEW, ViewTitles::CONTACTS_VIEW,
                              ViewTitles::EXTERNAL_VIEW, ViewTitles::FORMS_VIEW, ViewTitles::FUTURE_SCHEDULES_VIEW,
                              ViewTitles::MERCHANDISER_MANUAL_VIEW, ViewTitles::NOTIFICATIONS_VIEW,
                              ViewTitles::PAYROLL_VIEW, ViewTitles::PROFILE_VIEW, ViewTitles::TRAINING_VIEW});

    // The view and its title are named differently: ClearCacheView goes under CLEAR_DATA_VIEW, and
    // ConfirmClearTimeView below under CONFIRM_CLEAR_DATA_VIEW. A search for one name alone misses
    // the other.
    screens.map<ClearCacheMediator>("ClearCacheView", {ViewTitles::CLEAR_DATA_VIEW});
    screens.map<ConfirmClearTimeMediator>("ConfirmClearTimeView", {ViewTitles::CONFIRM_CLEAR_DATA_VIEW});
    screens.map<EnterSignatureMediator>("EnterSignatureView", {ViewTitles::ENTER_SIGNATURE_VIEW});
    screens.map<EnterTextMediator>("EnterTextView", {ViewTitles::ENTER_TEXT_VIEW});
    screens.map<ErrorMediator>("ErrorView", {ViewTitles::ERROR_VIEW});
    // This title and TURN_ON_GEOLOCATION lack the _VIEW ending that the other titles here have.
    screens.map<LogsListMediator>("LogsListView", {ViewTitles::LOGS_LIST});
    screens.map<PermissionsMediator>("PermissionsView", {ViewTitles::PERMISSIONS_VIEW});
    screens.map<TurnOnGeolocationMediator>("TurnOnGeolocationView", {ViewTitles::TURN_ON_GEOLOCATION});
}
