/*
 * Builds the list of request logs from the files in the log folder and shares the one the rep
 * picks. Each file name is read back into a schedule, which gives the row its date and ids, so no
 * log is opened to list it. The same helpers word the row and the shared message.
 */
#include "views/util/mediators/LogsListMediator.h"

#include "platform/ShareService.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "views/components/ExternalLinks.h"
#include "views/components/PortalText.h"
#include "vos/ScheduleVO.h"

namespace {

// The quoted "at" is literal text, and AP makes the hours run from 1 to 12.
QString dateOf(const ScheduleVO& schedule) {
    return schedule.logDate.toString("ddd, MMM. d, yyyy 'at' h:mm AP");
}

/// The visit's ids, a line each, under the store's name as it is given.
QString linesOf(const ScheduleVO& schedule, const QString& storeName) {
    const QStringList lines{
        "Store: " + storeName + ' ' + QString::number(schedule.storeId),
        "Store Id: " + QString::number(schedule.storeId),
        "Retailer Id: " + QString::number(schedule.retailerId),
        "Division Id: " + QString::number(schedule.divisionId),
        "Project Id: " + QString::number(schedule.projectId),
        "Order Control Id: " + QString::number(schedule.orderControlId),
    };
    return lines.join('\n');
}

} // namespace

LogsListMediator::LogsListMediator(MediatorContext& context, const FileUtil& files, ShareService& shareService)
    : ViewMediatorBase(context), _files(files), _shareService(shareService) {}

void LogsListMediator::share(int row) {
    const Log* log = _listOfLogs->at(row);
    // The row may not exist, and a device may have no way to share; either way nothing happens.
    if (!log || !_shareService.isSupported())
        return;
    // The schedule needs no null check, as setViewOnce() lists a file only when its name gave one.
    const ScheduleVO& schedule = *log->schedule;
    // The shared message carries the store's name as it stands in the schedule, while the row
    // shows it through PortalText.
    _shareService.share({log->file.filePath(), linesOf(schedule, schedule.storeName) + "\nDate: " + dateOf(schedule),
                         ExternalLinks::getMimeTypeByExtension(log->file.suffix())});
}

void LogsListMediator::setViewOnce() {
    QList<Log> logs;
    const QDir folder(_files.resolvePath(ServiceConfigUtil::LOGS_FOLDER));
    // A name begins with its date, so this puts the latest first.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name | QDir::Reversed)) {
        // A file whose name does not give a schedule is left out of the list.
        if (const SchedulePtr schedule = ScheduleVO::filePathToSchedule(file.fileName()))
            logs << Log{file, schedule};
    }
    _listOfLogs->setItems(logs);
}

ListRow LogsListMediator::_describe(const Log& log) {
    const ScheduleVO& schedule = *log.schedule;
    return {.label = dateOf(schedule),
            .message = linesOf(schedule, PortalText::shown(schedule.storeName)),
            .ownWords = true};
}
