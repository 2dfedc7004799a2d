/*
 * Appends a dump of each request to the file of its day and visit, and reports success only when
 * the whole entry was taken.
 */
#include "services/remote/RequestLog.h"

#include "platform/Clock.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ObjectDump.h"
#include "vos/ScheduleVO.h"

RequestLog::RequestLog(const Clock& clock, const FileUtil& files)
    : _clock(clock), _folder(files.resolvePath(ServiceConfigUtil::LOGS_FOLDER)) {}

bool RequestLog::append(const RequestObject& request, const ScheduleVO& schedule) const {
    const QString day = _clock.now().toString("yyyyMMdd_");
    // The day's prefix takes 9 bytes, which leaves 246 of the 255 for the visit's part.
    QFile file(_folder.filePath(day + schedule.createFilePath('_', MAX_NAME_BYTES - day.toUtf8().size())));
    const QByteArray entry = (ObjectDump::toString(request) + "\n\n").toUtf8();
    return _folder.mkpath(".") && file.open(QIODevice::Append) && file.write(entry) == entry.size();
}
