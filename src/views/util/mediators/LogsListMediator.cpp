#include "views/util/mediators/LogsListMediator.h"

#include "platform/ShareService.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "views/components/ExternalLinks.h"
#include "vos/ScheduleVO.h"

LogsListMediator::LogsListMediator(MediatorContext& context, const FileUtil& files, ShareService& shareService)
    : ViewMediatorBase(context), _files(files), _shareService(shareService) {}

void LogsListMediator::share(int row) {
    const Log* log = _listOfLogs->at(row);
    if (!log || !_shareService.isSupported())
        return;
    const ListRow shown = _describe(*log);
    _shareService.share({log->file.filePath(), shown.message + "\nDate: " + shown.label,
                         ExternalLinks::getMimeTypeByExtension(log->file.suffix())});
}

void LogsListMediator::setViewOnce() {
    QList<Log> logs;
    const QDir folder(_files.resolvePath(ServiceConfigUtil::LOGS_FOLDER));
    // A name begins with its date, so this puts the latest first.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name | QDir::Reversed)) {
        if (const SchedulePtr schedule = ScheduleVO::filePathToSchedule(file.fileName()))
            logs << Log{file, schedule};
    }
    _listOfLogs->setItems(logs);
}

ListRow LogsListMediator::_describe(const Log& log) {
    const ScheduleVO& schedule = *log.schedule;
    const QStringList lines{
        "Store: " + schedule.storeName + ' ' + QString::number(schedule.storeId),
        "Store Id: " + QString::number(schedule.storeId),
        "Retailer Id: " + QString::number(schedule.retailerId),
        "Division Id: " + QString::number(schedule.divisionId),
        "Project Id: " + QString::number(schedule.projectId),
        "Order Control Id: " + QString::number(schedule.orderControlId),
    };
    return {.label = schedule.logDate.toString("ddd, MMM. d, yyyy 'at' h:mm AP"), .message = lines.join('\n')};
}
