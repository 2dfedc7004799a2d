/*
 * Takes a pending picture through stamping, encoding and storing, and lets the rep browse, delete
 * and complete the photos. The pending picture reports through signals that are connected on
 * opening and cut on removal. Saving and deleting both go through _store(), which ties the change
 * to the visit's record in one transaction.
 */
#include "views/workorders/mediators/PhotosMediator.h"

#include "services/local/Transaction.h"
#include "views/workorders/mediators/PhotoProgress.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleVO.h"

#include <cmath>

PhotosMediator::PhotosMediator(MediatorContext& context, PendingPicture& picture,
                               SelectedPlanogramModel& planogramModel, SelectedScheduleModel& scheduleModel,
                               DatabaseConnection& connection)
    : ViewMediatorBase(context),
      _picture(picture),
      _planogramModel(planogramModel),
      _scheduleModel(scheduleModel),
      _connection(connection) {}

void PhotosMediator::setViewOnce() {
    _picture.open(_planogramModel.selectedPlanogram(), SaveImageUtil::OPIMIZED_SIZE);
    connect(&_picture, &PendingPicture::changed, this, &PhotosMediator::changed);
    // A new request for a picture clears the error left by the one before.
    connect(&_picture, &PendingPicture::requested, this, [this] { _setErrorText({}); });
    connect(&_picture, &PendingPicture::failed, this, &PhotosMediator::_setErrorText);
}

void PhotosMediator::onRemove() {
    // Disconnecting first keeps whatever the cancelling signals from reaching a screen that is
    // being removed.
    _picture.disconnect(this);
    _picture.cancel();
}

QStringList PhotosMediator::photos() const {
    QStringList photos = _planogramModel.plainImages();
    // The model's order is turned round, so its last photo has index 0 here.
    std::ranges::reverse(photos);
    return photos;
}

int PhotosMediator::shownIndex() const {
    // The index is looked up by path each time, so it stays right when a saved photo shifts the
    // others.
    return _picture.isPending() ? -1 : int(photos().indexOf(_selectedPhoto));
}

QUrl PhotosMediator::shownPhoto() const {
    return shownIndex() < 0 ? QUrl() : QUrl::fromLocalFile(_selectedPhoto);
}

bool PhotosMediator::isFolderEmpty() const {
    return _planogramModel.images().isEmpty();
}

QString PhotosMediator::progress() const {
    return photoProgress(_planogramModel);
}

bool PhotosMediator::canComplete() const {
    const PlanogramPtr planogram = _planogramModel.selectedPlanogram();
    return planogram && planogram->imagesComplete;
}

void PhotosMediator::select(int index) {
    // An index outside the list gives an empty path, which clears the selection.
    _selectedPhoto = photos().value(index);
    emit changed();
}

void PhotosMediator::save() {
    if (!_picture.isPending())
        return;

    // A file was not taken here and now, so it keeps the position of the photo before it.
    if (_picture.source() != PendingPicture::Source::File || std::isnan(_latitude)) {
        // A camera picture takes the present position. So does a file when no position is known
        // yet, as on the first save of this screen.
        _latitude = stateModel.latitude();
        _longitude = stateModel.longitude();
    }
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    const QByteArray jpeg = SaveImageUtil::encode(_picture.stamped(schedule ? schedule->storeName : QString()));
    const PhotoFileName name{.latitude = _latitude, .longitude = _longitude};

    const bool stored = _store([&] { return _planogramModel.saveBitmapDataAsImage(jpeg, name); });
    // The pending picture is dropped only once it is stored, so after a failure the rep can save
    // it again.
    if (stored)
        _picture.discard();
    _setErrorText(stored ? "" : "The photo could not be stored on this device. Please try again.");
}

void PhotosMediator::discard() {
    // Only the photo on show can be deleted, so this does nothing while a picture is pending.
    if (shownIndex() < 0)
        return;

    const bool deleted = _store([this] { return _planogramModel.deleteImage(_selectedPhoto); });
    if (deleted)
        _selectedPhoto.clear();
    _setErrorText(deleted ? "" : "The photo could not be deleted. Please try again.");
}

void PhotosMediator::complete() {
    // The screen closes only if the visit was stored. Leaving goes through the override below, so
    // a picture still pending is discarded too.
    if (_scheduleModel.saveSelectedSchedule())
        onHomeButton_clickHandler();
    else
        _setErrorText(SelectedScheduleModel::NOT_STORED_ERROR);
}

void PhotosMediator::onHomeButton_clickHandler() {
    _picture.discard();
    ViewMediatorBase::onHomeButton_clickHandler();
}

bool PhotosMediator::_store(const std::function<bool()>& change) {
    Transaction transaction(_connection);
    // Each step runs only if the one before it succeeded, and the commit comes last, so a failed
    // change or save is never committed.
    return change() && _scheduleModel.saveSelectedSchedule() && transaction.commit();
}

void PhotosMediator::_setErrorText(const QString& text) {
    _errorText = text;
    emit changed();
}
