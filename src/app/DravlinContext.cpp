/*
 * Completes the wiring with start-up, error tracking, device helpers and screens, and then sets
 * the app going by dispatching STARTUP_COMPLETE. The base context's mappings come first and the
 * dispatch comes last, because the command that answers it may use anything mapped in between. The
 * screens are mapped with or without a navigator; only the application mediator depends on having
 * one.
 */
#include "app/DravlinContext.h"

#include "app/screens/Screens.h"
#include "controllers/ErrorCommands.h"
#include "controllers/StartupCommand.h"
#include "controllers/TrackingCommands.h"
#include "events/SetDataEvent.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/ErrorsDatabase.h"
#include "utils/VibratorUtil.h"
#include "views/device/AppWindow.h"
#include "views/device/DesktopShareService.h"
#include "views/device/PendingPicture.h"
#include "views/device/PictureSource.h"
#include "views/device/ScannerUtil.h"
#include "views/forms/mediators/FormMediatorBase.h"
#include "views/forms/mediators/FormPhotos.h"
#include "views/mediators/ApplicationMediator.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/questions/QuestionContext.h"

void DravlinContext::startup() {
    DravlinBaseContext::startup();
    _commandMaps();
    _errorFeature();
    _deviceFeature();
    _viewMediatorMaps();
    // StartupCommand is mapped to this event in _commandMaps, so dispatching any earlier could
    // find no command to run.
    bus.dispatch(ContextEvent::STARTUP_COMPLETE);
}

void DravlinContext::_commandMaps() {
    commandMap.map<StartupCommand>(ContextEvent::STARTUP_COMPLETE);
    commandMap.map<RequestPermissionsCommand>(SetDataEvent::REQUEST_PERMISSIONS);
}

void DravlinContext::_errorFeature() {
    injector.mapSingleton<ErrorsDatabase>();
    injector.mapSingleton<ErrorModel>();

    commandMap.map<UploadErrorCommand>(SetDataEvent::SET_ERROR);
    commandMap.map<UploadErrorCompleteCommand>(ServiceResponseEvent::ERROR_IMAGE_RESULT);
    // Each level goes to one of two commands: the six here are tracked, and the three below are
    // logged as errors. WARN is thus tracked, while SQL_ERROR is logged. A new level has to be
    // added to one of the lists to be handled.
    for (const auto level : {TrackingEvent::DEBUG, TrackingEvent::EVENT, TrackingEvent::INFO, TrackingEvent::TRACE,
                             TrackingEvent::VIEW, TrackingEvent::WARN})
        commandMap.map<CreateTrackingCommand>(level);
    for (const auto level : {TrackingEvent::ERROR, TrackingEvent::SQL_ERROR, TrackingEvent::FATAL})
        commandMap.map<LogErrorCommand>(level);
}

void DravlinContext::_deviceFeature() {
    injector.mapSingleton<AppWindow>();
    injector.mapSingleton<PendingPicture>();
    injector.mapSingleton<PictureSource>();
    injector.mapSingleton<ScannerUtil>();
    injector.mapSingleton<ShareService, DesktopShareService>();
    injector.mapSingleton<VibratorUtil>();
}

void DravlinContext::_viewMediatorMaps() {
    injector.mapSingleton<FormContext>();
    injector.mapSingleton<FormPhotos>();
    injector.mapSingleton<MediatorContext>();
    injector.mapSingleton<QuestionContext>();
    injector.mapSingleton<ScreenTable>();

    // ScreenMap fetches the ScreenTable from the injector as it is constructed, so the table must
    // be mapped before this line.
    ScreenMap screens(*this);
    mapFormScreens(screens);
    mapGeneralScreens(screens);
    mapMassSignoffScreens(screens);
    mapSummaryScreens(screens);
    mapWorkorderScreens(screens);

    // The navigator is mapped before the mediator is fetched, so that it can be injected. The
    // mediator is made at once, not on first use, and is registered before the start-up event goes
    // out.
    if (_navigator) {
        injector.mapValue<ViewNavigator>(*_navigator);
        injector.mapSingleton<ApplicationMediator>();
        injector.get<ApplicationMediator>().preRegister();
    }
}
