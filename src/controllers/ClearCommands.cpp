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

/// Goes on past a table that fails.
template <class... Tables>
[[nodiscard]] bool destroyAll(Tables&... tables) {
    return std::min({tables.destroyAll()...}) >= 0;
}

template <class... Tables>
[[nodiscard]] bool destroyAllBySchedule(const ScheduleKey& key, Tables&... tables) {
    return ((tables.destroyAllBySchedule(key) >= 0) && ...);
}

} // namespace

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

    bool cleared = destroyAll(tables.answers, tables.forms, tables.formItems);
    const auto planograms = tables.planograms.destroyAll();
    cleared &= planograms >= 0;
    cleared &= destroyAll(tables.teamMembers, tables.schedules, errors, tables.scans);
    cleared &= properties.destroyAllUnder(Properties::WORKORDER_CONFIRMATIONS) >= 0;

    cleared &= deleteFolder(files, ServiceConfigUtil::TRAINING_DOCS_LOCAL_FOLDER);
    cleared &= deleteFolder(files, ServiceConfigUtil::DOCS_LOCAL_FOLDER);
    // Photos go with their planograms, even those taken before any planogram was stored: left, they would count
    // towards the next rep's minimum and go up as theirs. Planograms that could not be deleted keep theirs.
    if (planograms >= 0)
        cleared &= deleteFolder(files, ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER);
    if (planograms > 0) {
        // Closing compacts the file.
        database.closeDatabase();
        std::ignore = database.init();
    }
    _pruneLogs();

    std::ignore = properties.write(Properties::LAST_DATE_CLEARED, clock.now().toMSecsSinceEpoch());
    // A countdown or an extension that ran on would wipe the new day's work.
    timerModel.deregisterInterval(ApplicationStateModel::AUTO_CLEAR_TIME);
    timerModel.deregisterInterval(ApplicationStateModel::WAIT_CLEAR_TIME);
    stateModel.resetClearTimes();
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
