#pragma once

#include "models/ApplicationStateModel.h"
#include "models/DocumentFetcher.h"
#include "models/SchedulesModel.h"
#include "models/SelectedDocumentModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/TimerModel.h"
#include "models/UserModel.h"
#include "models/schedules/ScheduleStore.h"
#include "platform/WebSession.h"
#include "services/local/AnswersDatabase.h"
#include "services/local/ErrorsDatabase.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/FormsDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/ScansDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/TeamMembersDatabase.h"
#include "services/remote/DravlinService.h"

/// The tables that hold the work on visits.
struct VisitTables {
    AnswersDatabase& answers;
    FormsDatabase& forms;
    FormItemsDatabase& formItems;
    PlanogramDatabase& planograms;
    TeamMembersDatabase& teamMembers;
    SchedulesDatabase& schedules;
    ScansDatabase& scans;
};

/// Drops every visit from memory, with the requests that are in flight for them and what the web pages kept. What is
/// stored stays.
struct ForgetVisitsCommand {
    DravlinService& service;
    WebSession& webSession;
    UserModel& userModel;
    ScheduleStore& store;
    SchedulesModel& schedulesModel;
    SelectedScheduleModel& scheduleModel;
    SelectedPlanogramModel& planogramModel;
    SelectedFormModel& formModel;
    SelectedDocumentModel& documentModel;
    DocumentFetcher& fetcher;

    void execute() const;
};

/// Deletes the folders that a clear empties, if a clear has marked them as still to go, and then the mark. Once a visit
/// is stored again they hold its files as well, and are left to the next clear. False while the mark stays.
[[nodiscard]] bool deleteClearedFolders(const FileUtil& files, SchedulesDatabase& schedules,
                                        PropertiesDatabase& properties);

/// Starts a new working day: deletes all visits, sent or not, or none of them.
struct ClearDataCommand {
    EventBus& bus;
    const Clock& clock;
    const FileUtil& files;
    DatabaseConnection& database;
    const VisitTables& tables;
    ErrorsDatabase& errors;
    PropertiesDatabase& properties;
    ApplicationStateModel& stateModel;
    TimerModel& timerModel;

    void execute() const;

private:
    void _pruneLogs() const;
};

/// Deletes a visit that has been uploaded.
struct DeleteRecordsByScheduleCommand {
    EventBus& bus;
    const FileUtil& files;
    DatabaseConnection& database;
    const VisitTables& tables;
    PropertiesDatabase& properties;
    ScheduleStore& store;
    SchedulesModel& schedulesModel;

    void execute(const SchedulePtr& schedule) const;
};
