/*
 * Sends an error report and tells the error model how it went, either from the reply or at once if
 * the report could not be written.
 */
#pragma once

#include "events/ServiceResponseEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/ErrorModel.h"
#include "models/UserModel.h"
#include "services/local/ErrorsDatabase.h"
#include "services/remote/DravlinService.h"
#include "utils/FileUtil.h"

/// Packs the error report and sends it.
struct UploadErrorCommand {
    DravlinService& service;
    ErrorModel& errorModel;
    ErrorsDatabase& database;
    const UserModel& userModel;
    const ApplicationStateModel& stateModel;
    const DeviceInfo& device;
    const FileUtil& files;

    void execute(const QList<ErrorTO>& errors) const;
};

// Handles the reply to the report. Only whether it carries data counts; the text itself is not
// passed on.
struct UploadErrorCompleteCommand {
    ErrorModel& errorModel;
    void execute(const ServiceResponseEvent::Text& result) const { errorModel.errorSubmitted(result.hasData()); }
};
