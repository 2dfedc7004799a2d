/*
 * Writes the stored errors and those passed in to one archive and sends it with details of the
 * user, device and app.
 */
#include "controllers/ErrorCommands.h"

#include "utils/ErrorReport.h"

void UploadErrorCommand::execute(const QList<ErrorTO>& errors) const {
    const std::optional<QString> archive =
        ErrorReport::write(files.getFileLocationBase(), database.selectAll(), errors);
    // Without an archive no request goes out and no reply would follow, so the failure is reported
    // here.
    if (!archive) {
        errorModel.errorSubmitted(false);
        return;
    }

    const UserPtr user = userModel.selectedUser();
    service.setError(*archive, user ? *user : UserVO(),
                     {.deviceType = device.manufacturer(),
                      .appName = stateModel.APP_NAME,
                      .osVersion = device.os(),
                      .appVersion = stateModel.APP_VERSION,
                      .runtimeVersion = device.runtimeVersion()});
}
