#pragma once

#include "vos/Forward.h"

#include <QDir>

class Clock;
class FileUtil;
class RequestObject;

/// The rep's proof of what was sent: a text file for each visit and day.
class RequestLog {
public:
    RequestLog(const Clock& clock, const FileUtil& files);

    /// A log that cannot be written must not hold up the work, so nothing is reported.
    void append(const RequestObject& request, const ScheduleVO& schedule) const;

private:
    const Clock& _clock;
    QDir _folder;
};
