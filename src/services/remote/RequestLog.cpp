#include "services/remote/RequestLog.h"

#include "platform/Clock.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ObjectDump.h"
#include "vos/ScheduleVO.h"

RequestLog::RequestLog(const Clock& clock, const FileUtil& files)
    : _clock(clock), _folder(files.resolvePath(ServiceConfigUtil::LOGS_FOLDER)) {}

void RequestLog::append(const RequestObject& request, const ScheduleVO& schedule) const {
    QFile file(_folder.filePath(_clock.now().toString("yyyyMMdd_") + schedule.createFilePath('_')));
    if (_folder.mkpath(".") && file.open(QIODevice::Append))
        file.write((ObjectDump::toString(request) + "\n\n").toUtf8());
}
