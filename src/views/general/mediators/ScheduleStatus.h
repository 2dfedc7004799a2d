#pragma once

#include "vos/Forward.h"

#include <QDate>

/// The icon at the right of a visit in the schedule list, and what it says.
struct ScheduleStatus {
    QString icon;
    QString text;

    /// How far the visit has come, in the colour of how soon it is due.
    static ScheduleStatus of(const ScheduleVO& schedule, QDate today);
    /// Whether it is marked for downloading.
    static ScheduleStatus inQueueMode(const ScheduleVO& schedule);

    static bool isReadyForUpload(const ScheduleVO& schedule);
    static bool isReadyForSignoff(const ScheduleVO& schedule);
};
