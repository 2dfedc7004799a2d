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

    /// The longest name of a file that file systems take, in bytes.
    static constexpr qsizetype MAX_NAME_BYTES = 255;

    /// Returns whether the request is in the visit's log.
    [[nodiscard]] bool append(const RequestObject& request, const ScheduleVO& schedule) const;

private:
    const Clock& _clock;
    QDir _folder;
};
