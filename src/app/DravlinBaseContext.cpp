/*
 * Maps the data and service singletons into the injector, and the commands that handle bus events
 * into the command map. Most work is split in two: a SetDataEvent or RequestDataEvent runs the
 * command that begins it, and a ServiceResponseEvent runs the one that takes the result. The
 * device services are mapped on construction and the features only at start-up, which leaves a gap
 * in which a device service can be replaced. Start-up here dispatches nothing; the derived context
 * does that once its own mappings are in place.
 */
#include "app/DravlinBaseContext.h"

#include "app/SystemPlatform.h"
#include "controllers/ClearCommands.h"
#include "controllers/DocumentCommands.h"
#include "controllers/LocationCommands.h"
#include "controllers/OnlineStatusCommands.h"
#include "controllers/PlanogramCommands.h"
#include "controllers/RescheduleCommands.h"
#include "controllers/ScheduleDetailsCommands.h"
#include "controllers/ScheduleListCommands.h"
#include "controllers/TimerHandlerCommand.h"
#include "controllers/UserCommands.h"
#include "controllers/VisitStepCommands.h"
#include "events/ModelUpdateEvent.h"
#include "events/RequestDataEvent.h"
#include "events/ServiceResponseEvent.h"
#include "events/SetDataEvent.h"
#include "models/PayrollModel.h"
#include "models/ScheduleUpload.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/UserModel.h"
#include "models/planogram/FormStore.h"
#include "models/planogram/PlanogramStore.h"
#include "platform/ProtectedStore.h"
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

// The parameter has been moved from by the time the body runs, so it is the member that gets
// mapped. The device services are mapped here and not at start-up because Dravlin::show asks for
// the clock, the keyboard and others before the start-up runs.
DravlinBaseContext::DravlinBaseContext(AppSettings settings) : _settings(std::move(settings)) {
    injector.mapValue<AppSettings>(_settings);
    mapSystemPlatform(injector);
}

// The features are only mapped here, so one may rely on a singleton from a later one. The visit
// steps, for example, submit payroll while PayrollModel is mapped with the schedules. What matters
// is that no event or lookup that needs a mapping comes before this has returned.
void DravlinBaseContext::startup() {
    _required();
    _stateFeature();
    _locationFeature();
    _onlineFeature();
    _userFeature();
    _schedulesFeature();
    _visitStepsFeature();
    _documentsFeature();
    _clearFeature();
    _planogramFeature();
    _formFeature();
    _timerFeature();
}

// Shared groundwork for the features below. As a singleton, the database connection is one
// instance for whoever asks the injector for it, and a second mapping elsewhere would put that
// sharing at risk.
void DravlinBaseContext::_required() {
    injector.mapSingleton<DatabaseConnection>();
    injector.mapSingleton<FileUtil>();
    injector.mapSingleton<ServiceConfigUtil>();
    injector.mapSingleton<DravlinService>();
}

// Has no commands of its own: the state is reached through the injector and not through an event.
void DravlinBaseContext::_stateFeature() {
    injector.mapSingleton<PropertiesDatabase>();
    injector.mapSingleton<ApplicationStateModel>();
}

// Starting and stopping the polling are separate events. A location and a change in the
// geolocation status also arrive as separate results, so each has its own command.
void DravlinBaseContext::_locationFeature() {
    injector.mapSingleton<GeolocationService>();

    commandMap.map<StartPollingForLocationCommand>(SetDataEvent::START_POLLING_FOR_LOCATION);
    commandMap.map<StopPollingForLocationCommand>(SetDataEvent::STOP_POLLING_FOR_LOCATION);
    commandMap.map<LocationStatusResponseCommand>(ServiceResponseEvent::LOCATION_RESULT);
    commandMap.map<GeolocationStatusResultCommand>(ServiceResponseEvent::GEOLOCATION_STATUS_RESULT);
}

// Follows the same pattern as the location: one command to start, one to stop, and one for each
// status that comes in.
void DravlinBaseContext::_onlineFeature() {
    injector.mapSingleton<OnlineMonitorService>();

    commandMap.map<StartPollingForOnlineStatusCommand>(SetDataEvent::START_POLLING_FOR_ONLINE_STATUS);
    commandMap.map<StopPollingForOnlineStatusCommand>(SetDataEvent::STOP_POLLING_FOR_ONLINE_STATUS);
    commandMap.map<OnlineStatusResponseCommand>(ServiceResponseEvent::ONLINE_STATUS_RESULT);
}

// Login and the mobile terms each take two steps. The first command answers the user's action, and
// the second runs when the matching result event is dispatched, so a result that is never
// dispatched leaves the second step undone.
void DravlinBaseContext::_userFeature() {
    injector.mapSingleton<UserDatabase>();
    injector.mapSingleton<UserModel>();

    commandMap.map<LoginCommand>(SetDataEvent::LOGIN_USER);
    commandMap.map<LoginCompleteCommand>(ServiceResponseEvent::LOGIN_RESULT);
    commandMap.map<UpdateMobileTermsCommand>(SetDataEvent::UPDATE_MOBILE_TERMS_OF_SERVICE);
    commandMap.map<UpdateMobileTermsCompleteCommand>(ServiceResponseEvent::UPDATE_MOBILE_TERMS_RESULT);
}

// The list can be asked for from the service or locally, and the two have separate result events,
// so each answer reaches its own completion command. GET_SCHEDULE_LIST, for instance, ends in
// SCHEDULE_LIST_RESULT, and GET_LOCAL_SCHEDULE_LIST in LOCAL_SCHEDULE_LIST_RESULT.
void DravlinBaseContext::_schedulesFeature() {
    injector.mapSingleton<TeamMembersDatabase>();
    injector.mapSingleton<SchedulesDatabase>();
    injector.mapSingleton<ScheduleStore>();
    injector.mapSingleton<SchedulesModel>();
    injector.mapSingleton<SelectedScheduleModel>();
    injector.mapSingleton<ScheduleUpload>();
    injector.mapSingleton<PayrollModel>();

    commandMap.map<GetScheduleListCommand>(RequestDataEvent::GET_SCHEDULE_LIST);
    commandMap.map<GetScheduleListCompleteCommand>(ServiceResponseEvent::SCHEDULE_LIST_RESULT);
    commandMap.map<GetLocalScheduleListCommand>(RequestDataEvent::GET_LOCAL_SCHEDULE_LIST);
    commandMap.map<GetLocalScheduleListCompleteCommand>(ServiceResponseEvent::LOCAL_SCHEDULE_LIST_RESULT);

    commandMap.map<GetScheduleDetailsCommand>(RequestDataEvent::GET_SCHEDULE_DETAILS);
    commandMap.map<GetScheduleDetailsCompleteCommand>(ServiceResponseEvent::SCHEDULE_DETAILS_RESULT);
    // Unlike the local list, this request has no result event mapped beside it, so the command has
    // no completion step here.
    commandMap.map<GetLocalScheduleDataCommand>(RequestDataEvent::GET_LOCAL_SCHEDULE_DATA);

    commandMap.map<GetRescheduleDataCommand>(RequestDataEvent::GET_RESCHEDULE_DATA);
    commandMap.map<GetRescheduleDataResultCommand>(ServiceResponseEvent::GET_RESCHEDULE_DATA_RESULT);
    commandMap.map<SetRescheduleCommand>(SetDataEvent::SET_RESCHEDULE);
    commandMap.map<SetRescheduleResultCommand>(ServiceResponseEvent::SET_RESCHEDULE_RESULT);
}

// Precall and components each need four mappings: fetch the data, take it in, send the
// confirmation, and take in its result. IVR and payroll have nothing to fetch first, and need only
// the last two. A new step with data to show should follow the longer form.
void DravlinBaseContext::_visitStepsFeature() {
    commandMap.map<GetConfirmPrecallDataCommand>(RequestDataEvent::GET_CONFIRM_PRECALL_DATA);
    commandMap.map<GetConfirmPrecallDataCompleteCommand>(ServiceResponseEvent::GET_CONFIRM_PRECALL_RESULT);
    commandMap.map<ConfirmPrecallCommand>(SetDataEvent::CONFIRM_PRECALL);
    commandMap.map<ConfirmPrecallCompleteCommand>(ServiceResponseEvent::CONFIRM_PRECALL_RESULT);
    commandMap.map<GetConfirmComponentsDataCommand>(RequestDataEvent::GET_CONFIRM_COMPONENTS_DATA);
    commandMap.map<GetConfirmComponentsDataCompleteCommand>(ServiceResponseEvent::GET_CONFIRM_COMPONENTS_RESULT);
    commandMap.map<ConfirmComponentsCommand>(SetDataEvent::CONFIRM_COMPONENTS);
    commandMap.map<ConfirmComponentsCompleteCommand>(ServiceResponseEvent::CONFIRM_COMPONENTS_RESULT);
    commandMap.map<ConfirmIvrCommand>(SetDataEvent::CONFIRM_IVR);
    commandMap.map<ConfirmIvrCompleteCommand>(ServiceResponseEvent::CONFIRM_IVR_RESULT);
    commandMap.map<SubmitPayrollCommand>(SetDataEvent::SUBMIT_PAYROLL);
    commandMap.map<SubmitPayrollCompleteCommand>(ServiceResponseEvent::SUBMIT_PAYROLL_RESULT);
}

// Loading begins with a request event and finishes in the command for its result; the model and
// the fetcher are shared between the two through the injector.
void DravlinBaseContext::_documentsFeature() {
    injector.mapSingleton<SelectedDocumentModel>();
    injector.mapSingleton<DocumentFetcher>();

    commandMap.map<LoadDocumentInfoCommand>(RequestDataEvent::GET_SELECTED_DOCUMENT_INFO);
    commandMap.map<LoadDocumentInfoCompleteCommand>(ServiceResponseEvent::DOCUMENT_INFO_RESULT);
}

// Three separate events clear data to different extents, each with its own command. None has a
// result event mapped here, so nothing in this table reports that the clearing is done.
void DravlinBaseContext::_clearFeature() {
    injector.mapSingleton<VisitTables>();

    commandMap.map<ForgetVisitsCommand>(SetDataEvent::FORGET_VISITS);
    commandMap.map<ClearDataCommand>(SetDataEvent::CLEAR_DATA);
    commandMap.map<DeleteRecordsByScheduleCommand>(SetDataEvent::DELETE_ALL_RECORDS);
}

// An image upload takes three commands where submitting the questions takes two. Progress has an
// event of its own, so a progress report does not run the completion command.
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

// The form's tables, store and model are mapped together, and submitting follows the usual pair of
// request and result.
void DravlinBaseContext::_formFeature() {
    injector.mapSingleton<FormsDatabase>();
    injector.mapSingleton<ScansDatabase>();
    injector.mapSingleton<FormItemsDatabase>();
    injector.mapSingleton<FormStore>();
    injector.mapSingleton<SelectedFormModel>();

    commandMap.map<SubmitSelectedFormCommand>(SetDataEvent::SUBMIT_SELECTED_FORM);
    commandMap.map<SubmitSelectedFormCompleteCommand>(ServiceResponseEvent::SELECTED_FORM_RESULT);
}

// The one command here that is set off by a ModelUpdateEvent: it reacts to a change in a model,
// and not to a request or a service's answer.
void DravlinBaseContext::_timerFeature() {
    injector.mapSingleton<TimerModel>();

    commandMap.map<TimerHandlerCommand>(ModelUpdateEvent::TIMER_UPDATE);
}
