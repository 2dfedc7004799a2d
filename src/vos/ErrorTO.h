/*
 * Holds one error report as it is stored: what went wrong and where, the app and device it
 * happened on, and the user concerned.
 */
#pragma once

#include "vos/Fields.h"
#include "vos/Forward.h"
#include "vos/Keys.h"

/// A row of the errors table.
struct ErrorTO : RowStamp {
    QString errorType;
    QString view;
    QString action;
    QString variables;
    QString filePath; ///< The screenshot.
    QString fileName;
    QString deviceType;
    QString errorMessage;
    QString appName;
    QString osVersion;
    QString appVersion;
    QString runtimeVersion;
    int repControlId = 0;
    int userSecurityLevel = 0;
    int userControlId = 0;
    QString emailAddress;

    // The stamp's id, createdAt and updatedAt are inherited but must be named here too, as only
    // listed fields are kept.
    DRAVLIN_FIELDS(ErrorTO, id, errorType, view, action, variables, filePath, fileName, deviceType, errorMessage,
                   appName, osVersion, appVersion, runtimeVersion, repControlId, userSecurityLevel, userControlId,
                   emailAddress, createdAt, updatedAt)
};
