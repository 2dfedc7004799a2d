#include "controllers/ClearCommands.h"

#include "events/ClearEvent.h"
#include "events/SetDataEvent.h"
#include "services/local/Transaction.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/Properties.h"

namespace {

bool deleteFolder(const FileUtil& files, const QString& folder) {
    return QDir(files.resolvePath(folder)).removeRecursively();
}

template <class... Tables>
[[nodiscard]] bool destroyAll(Tables&... tables) {
    return ((tables.destroyAll() >= 0) && ...);
}

template <class... Tables>
[[nodiscard]] bool destroyAllBySchedule(const ScheduleKey& key, Tables&... tables) {
    return ((tables.destroyAllBySchedule(key) >= 0) && ...);
}

} // namespace

bool deleteClearedFolders(const FileUtil& files, SchedulesDatabase& schedules, PropertiesDatabase& properties) {
    const Read<QVariant> mark = properties.read(Properties::FILES_TO_DELETE);
    if (mark.isNull())
        return !mark.failed;
    if (schedules.count() != 0)
        return false;
    bool deleted = deleteFolder(files, ServiceConfigUtil::TRAINING_DOCS_LOCAL_FOLDER);
    deleted &= deleteFolder(files, ServiceConfigUtil::DOCS_LOCAL_FOLDER);
    deleted &= deleteFolder(files, ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER);
    return deleted && properties.destroy(Properties::FILES_TO_DELETE);
}

void ForgetVisitsCommand::execute() const {
    service.dropPendingResults();
    webSession.forget();
    userModel.stopWaiting();
    fetcher.clearData();
    documentModel.clearData();
    formModel.clearData();
    planogramModel.clearData();
    scheduleModel.clearData();
    schedulesModel.clearData();
    store.retireAll();
}

void ClearDataCommand::execute() const {
    // First, so that no reply or download can write anything back.
    bus.dispatch(SetDataEvent::FORGET_VISITS);

    // All or nothing, as for one visit: a visit that kept its row but lost its marks of what was sent would send it
    // again. The clear is recorded with the rows, so that one that did not happen is still due, and so is the mark
    // that the files are still to go, so that a start-up after a kill deletes them.
    int planograms = 0;
    bool stored = false;
    {
        Transaction transaction(database);
        const qint64 now = clock.now().toMSecsSinceEpoch();
        planograms = tables.planograms.destroyAll();
        stored = planograms >= 0 &&
                 destroyAll(tables.answers, tables.forms, tables.formItems, tables.teamMembers, tables.schedules,
                            errors, tables.scans) &&
                 properties.destroyAllUnder(Properties::WORKORDER_CONFIRMATIONS) >= 0 &&
                 properties.write(Properties::LAST_DATE_CLEARED, now) &&
                 properties.write(Properties::FILES_TO_DELETE, now) && stateModel.recordClear() && transaction.commit();
    }
    // Files go once their rows have, so that a visit that is kept keeps its photos and documents. Photos go with the
    // planograms, even those taken before any planogram was stored: left, they would count towards the next rep's
    // minimum and go up as theirs.
    const bool cleared = stored && deleteClearedFolders(files, tables.schedules, properties);
    if (stored && planograms > 0) {
        // Closing compacts the file.
        database.closeDatabase();
        std::ignore = database.init();
    }
    _pruneLogs();

    // A countdown or an extension that ran on would wipe the new day's work.
    timerModel.deregisterInterval(ApplicationStateModel::AUTO_CLEAR_TIME);
    timerModel.deregisterInterval(ApplicationStateModel::WAIT_CLEAR_TIME);
    // One that was not stored is still due; the rep who asked for it has no more time, though.
    if (stored)
        stateModel.resetClearTimes();
    else
        stateModel.endExtension();
    if (!cleared)
        bus.dispatch(ClearEvent::FAILED);
}

void ClearDataCommand::_pruneLogs() const {
    // The same day of the month before. A day that it lacks rolls over into this one.
    const QDate today = clock.now().date();
    const QDateTime cutOff = QDate(today.year(), today.month(), 1).addMonths(-1).addDays(today.day() - 1).startOfDay();

    for (const QFileInfo& log : QDir(files.resolvePath(ServiceConfigUtil::LOGS_FOLDER)).entryInfoList(QDir::Files)) {
        // Not every file system knows when a file was created.
        if ((log.birthTime().isValid() ? log.birthTime() : log.lastModified()) < cutOff)
            QFile::remove(log.filePath());
    }
}

void DeleteRecordsByScheduleCommand::execute(const SchedulePtr& schedule) const {
    if (!schedule)
        return;

    // All or nothing: a visit that kept its answers but lost its marks of what was sent would be sent again.
    Transaction transaction(database);
    if (!destroyAllBySchedule(*schedule, tables.answers, tables.formItems, tables.forms, tables.scans,
                              tables.teamMembers, tables.schedules, tables.planograms) ||
        properties.destroyAllUnder(Properties::workorderConfirmation(*schedule)) < 0 || !transaction.commit()) {
        bus.dispatch(ClearEvent::FAILED);
        return;
    }

    // Photos that will not go are marked as sent, and a later clear takes them.
    deleteFolder(files, ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER + schedule->path());
    schedulesModel.remove(schedule);
    store.retire(schedule);
}
