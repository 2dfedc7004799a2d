/*
 * Picks the icon and the words for a visit's row from the visit and the date alone, storing
 * nothing. The first case that fits wins: work ready to be uploaded or signed off outranks any due
 * date, and a due date gives a colour that is then combined with the download state.
 */
#include "views/general/mediators/ScheduleStatus.h"

#include "vos/ScheduleVO.h"

namespace {

// The colour ends the first two icon names but begins the third: "downloadedred" against
// "redclock".
ScheduleStatus downloadStatus(const ScheduleVO& schedule, const QString& color, const QString& due) {
    if (schedule.availableOffline)
        return {"downloaded" + color, due + ", downloaded"};
    if (schedule.loading)
        return {"downloading" + color, due + ", downloading"};
    return {color + "clock", due + ", not downloaded"};
}

} // namespace

ScheduleStatus ScheduleStatus::of(const ScheduleVO& schedule, QDate today) {
    if (isReadyForUpload(schedule))
        return {"upload", "Ready for upload"};
    if (isReadyForSignoff(schedule))
        return {"downloadedred", "Ready for signoff"};

    // Checked before the comparisons, since an invalid QDate sorts before every valid one and
    // would count as overdue.
    const QDate date = schedule.currentSchedule.date();
    if (!date.isValid())
        return {"downloadedred", "No date"};
    if (date < today)
        return downloadStatus(schedule, "red", "Overdue");
    // With today the 10th, the 9th is overdue, the 10th and 11th are due soon, and the 12th is due
    // later.
    if (date < today.addDays(2))
        return downloadStatus(schedule, "yellow", "Due soon");
    return downloadStatus(schedule, "green", "Due later");
}

ScheduleStatus ScheduleStatus::inQueueMode(const ScheduleVO& schedule) {
    if (schedule.queuedForLoading)
        return {"checked", "Marked for download"};
    if (schedule.availableOffline)
        return {"checkeddisabled", "Already downloaded"};
    return {"unchecked", "Not marked"};
}

bool ScheduleStatus::isReadyForUpload(const ScheduleVO& schedule) {
    // A visit without a summary is ready for neither upload nor signoff.
    return schedule.summary && schedule.summary->readyForUpload();
}

bool ScheduleStatus::isReadyForSignoff(const ScheduleVO& schedule) {
    return schedule.summary && schedule.summary->readyForSignoff();
}
