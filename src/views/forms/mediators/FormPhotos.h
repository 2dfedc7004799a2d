#pragma once

#include <QByteArray>

class ApplicationStateModel;
class Clock;
class QImage;
class SelectedPlanogramModel;
class SelectedScheduleModel;
struct PhotoFileName;

/// Makes the pictures that go with a scan form into photos of its planogram.
struct FormPhotos {
    const Clock& clock;
    const ApplicationStateModel& stateModel;
    const SelectedScheduleModel& scheduleModel;
    SelectedPlanogramModel& planogramModel;

    /// A JPEG within `limit` pixels, stamped with the store and the time.
    QByteArray create(const QImage& picture, int limit) const;
    /// Stores it under `name`, with the device's position added.
    [[nodiscard]] bool save(const QByteArray& jpeg, PhotoFileName name) const;
};
