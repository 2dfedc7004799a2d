/*
 * Reads the stored errors, sends them over the bus as one report, and on acceptance deletes the
 * rows and then the screenshots; `_loading` holds off a second report until `errorSubmitted` is
 * called.
 */
#include "models/ErrorModel.h"

#include "events/SetDataEvent.h"
#include "framework/EventBus.h"
#include "services/local/ErrorsDatabase.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"

ErrorModel::ErrorModel(EventBus& bus, ErrorsDatabase& database, const FileUtil& files)
    : _bus(bus),
      _database(database),
      _screenshotFolder(files.resolvePath(ServiceConfigUtil::LOCAL_FOLDER) + "errors/") {}

QList<ErrorTO> ErrorModel::getErrors() {
    _errors = _database.selectAllActualErrors();
    return _errors;
}

bool ErrorModel::updateError(ErrorTO& record) {
    return _database.update(record);
}

void ErrorModel::submitErrors() {
    if (_loading || getErrors().isEmpty())
        return;
    // Set before the dispatch, so that an answer arriving within it is not overwritten, which
    // would block later reports.
    _loading = true;
    _bus.dispatch(SetDataEvent::SET_ERROR, _errors);
}

void ErrorModel::errorSubmitted(bool accepted) {
    _loading = false;
    // Rows that stay go with the next report, and need their screenshots then.
    if (!accepted || _database.destroyAll() < 0)
        return;
    for (const QFileInfo& screenshot : QDir(_screenshotFolder).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(screenshot.filePath());
}
