#include "app/DravlinBaseContext.h"

#include "app/SystemPlatform.h"
#include "controllers/LocationCommands.h"
#include "controllers/OnlineStatusCommands.h"
#include "controllers/PlanogramCommands.h"
#include "controllers/TimerHandlerCommand.h"
#include "events/ModelUpdateEvent.h"
#include "events/ServiceResponseEvent.h"
#include "events/SetDataEvent.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/UserModel.h"
#include "models/planogram/FormStore.h"
#include "models/planogram/PlanogramStore.h"
#include "services/local/AnswersDatabase.h"
#include "services/local/DatabaseConnection.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/FormsDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/ScansDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/TeamMembersDatabase.h"
#include "services/local/UserDatabase.h"
#include "services/remote/DravlinService.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"

DravlinBaseContext::DravlinBaseContext(AppSettings settings) : _settings(std::move(settings)) {
    injector.mapValue<AppSettings>(_settings);
    mapSystemPlatform(injector);
}

void DravlinBaseContext::startup() {
    _required();
    _stateFeature();
    _locationFeature();
    _onlineFeature();
    _userFeature();
    _schedulesFeature();
    _planogramFeature();
    _formFeature();
    _timerFeature();
}

void DravlinBaseContext::_required() {
    injector.mapSingleton<DatabaseConnection>();
    injector.mapSingleton<FileUtil>();
    injector.mapSingleton<ServiceConfigUtil>();
    injector.mapSingleton<DravlinService>();
}

void DravlinBaseContext::_stateFeature() {
    injector.mapSingleton<PropertiesDatabase>();
    injector.mapSingleton<ApplicationStateModel>();
}

void DravlinBaseContext::_locationFeature() {
    injector.mapSingleton<GeolocationService>();

    commandMap.map<StartPollingForLocationCommand>(SetDataEvent::START_POLLING_FOR_LOCATION);
    commandMap.map<StopPollingForLocationCommand>(SetDataEvent::STOP_POLLING_FOR_LOCATION);
    commandMap.map<LocationStatusResponseCommand>(ServiceResponseEvent::LOCATION_RESULT);
    commandMap.map<GeolocationStatusResultCommand>(ServiceResponseEvent::GEOLOCATION_STATUS_RESULT);
}

void DravlinBaseContext::_onlineFeature() {
    injector.mapSingleton<OnlineMonitorService>();

    commandMap.map<StartPollingForOnlineStatusCommand>(SetDataEvent::START_POLLING_FOR_ONLINE_STATUS);
    commandMap.map<StopPollingForOnlineStatusCommand>(SetDataEvent::STOP_POLLING_FOR_ONLINE_STATUS);
    commandMap.map<OnlineStatusResponseCommand>(ServiceResponseEvent::ONLINE_STATUS_RESULT);
}

void DravlinBaseContext::_userFeature() {
    injector.mapSingleton<UserDatabase>();
    injector.mapSingleton<UserModel>();
}

void DravlinBaseContext::_schedulesFeature() {
    injector.mapSingleton<TeamMembersDatabase>();
    injector.mapSingleton<SchedulesDatabase>();
}

void DravlinBaseContext::_planogramFeature() {
    injector.mapSingleton<PlanogramDatabase>();
    injector.mapSingleton<AnswersDatabase>();
    injector.mapSingleton<PlanogramStore>();
    injector.mapSingleton<SelectedPlanogramModel>();

    commandMap.map<SetSelectedPlanogramCommand>(SetDataEvent::SET_SELECTED_PLANOGRAM);
    commandMap.map<SubmitQuestionsCommand>(SetDataEvent::SUBMIT_QUESTIONS_WORKORDER);
    commandMap.map<SubmitQuestionsCompleteCommand>(ServiceResponseEvent::QUESTIONS_WORKORDER_RESULT);
    commandMap.map<UploadImageCommand>(SetDataEvent::UPLOAD_IMAGE);
    commandMap.map<UploadImageProgressCommand>(ServiceResponseEvent::UPLOAD_IMAGE_PROGRESS_RESULT);
    commandMap.map<UploadImageCompleteCommand>(ServiceResponseEvent::UPLOAD_IMAGE_RESULT);
}

void DravlinBaseContext::_formFeature() {
    injector.mapSingleton<FormsDatabase>();
    injector.mapSingleton<ScansDatabase>();
    injector.mapSingleton<FormItemsDatabase>();
    injector.mapSingleton<FormStore>();
    injector.mapSingleton<SelectedFormModel>();

    commandMap.map<SubmitSelectedFormCommand>(SetDataEvent::SUBMIT_SELECTED_FORM);
    commandMap.map<SubmitSelectedFormCompleteCommand>(ServiceResponseEvent::SELECTED_FORM_RESULT);
}

void DravlinBaseContext::_timerFeature() {
    injector.mapSingleton<TimerModel>();

    commandMap.map<TimerHandlerCommand>(ModelUpdateEvent::TIMER_UPDATE);
}
