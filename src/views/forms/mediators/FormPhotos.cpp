/*
 * Turns a picture into a stamped JPEG and hands it to the planogram model along with the device's
 * position. Without a selected schedule the store name is left empty.
 */
#include "views/forms/mediators/FormPhotos.h"

#include "models/ApplicationStateModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "utils/SaveImageUtil.h"
#include "vos/ScheduleVO.h"

QByteArray FormPhotos::create(const QImage& picture, int limit) const {
    const SchedulePtr schedule = scheduleModel.selectedSchedule();
    return SaveImageUtil::createPhoto(picture, limit, clock, schedule ? schedule->storeName : QString());
}

// The name is a copy, so the caller's stays as it was. An empty JPEG returns false and never
// reaches the model.
bool FormPhotos::save(const QByteArray& jpeg, PhotoFileName name) const {
    name.latitude = stateModel.latitude();
    name.longitude = stateModel.longitude();
    return !jpeg.isEmpty() && planogramModel.saveBitmapDataAsImage(jpeg, name);
}
