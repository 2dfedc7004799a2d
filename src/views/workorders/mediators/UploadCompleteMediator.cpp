/*
 * Tells the user whether the selected visit was delivered, and removes a delivered one from the
 * device on complete(). That ends in leave(), which reloads the list and goes back to it, unless
 * the removal has set an error text.
 */
#include "views/workorders/mediators/UploadCompleteMediator.h"

#include "events/ClearEvent.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

QString UploadCompleteMediator::message() const {
    if (!_delivered)
        return "No upload has been completed. Nothing will be removed from this device.";
    // A visit without planograms sends no questions, and so gets no number.
    if (_confirmation.isEmpty())
        return "Your upload is complete. Check your portal to make sure your data is uploaded correctly.";
    return "Your workorder confirmation number is: " + _confirmation +
           ". Keep this number with you to check and make sure your data is uploaded correctly to your portal.";
}

void UploadCompleteMediator::complete() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    _errorText.clear();
    // Asked again instead of relying on _delivered, which dates from when the view was set up.
    if (_upload.hasDelivered(schedule))
        _scheduleModel.closeSchedule();

    // A failure is noticed only if the ClearEvent::FAILED handler ran during closeSchedule(). The
    // visit is then selected again, so that complete() can be retried.
    if (_errorText.isEmpty()) {
        leave();
    } else {
        _scheduleModel.setSelectedSchedule(schedule);
        emit changed();
    }
}

void UploadCompleteMediator::leave() {
    // A second call, as from a double tap, ends here without reloading or popping again.
    if (std::exchange(_closed, true))
        return;
    _schedulesModel.getList();
    stateModel.popAll(ViewTitles::SCHEDULE_LIST_VIEW);
    emit changed();
}

void UploadCompleteMediator::setViewOnce() {
    listen(ClearEvent::FAILED,
           [this] { _errorText = "The portal has this visit, but it could not be removed from this device."; });

    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    _delivered = _upload.hasDelivered(schedule);
    if (_delivered)
        _confirmation = schedule->workorderConfirmation;
}
