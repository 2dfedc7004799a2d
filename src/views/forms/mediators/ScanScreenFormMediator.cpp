/*
 * Collects codes from two sources and stores each one immediately. Typed text becomes a code when
 * typing pauses or the field ends it, while camera reads are first rid of repeats; both then pass
 * through _store, which checks the length, saves, and keeps a list of the codes that failed.
 * Photos take their own path: the pending picture loads, savePhoto stores it, and it is discarded
 * only after that has worked. Timers drive the typing pause, the repeat check and the regular call
 * for focus.
 */
#include "views/forms/mediators/ScanScreenFormMediator.h"

#include "events/TrackingEvent.h"
#include "models/SelectedFormModel.h"
#include "platform/Dialogs.h"
#include "utils/VibratorUtil.h"
#include "views/components/PortalText.h"
#include "views/device/PendingPicture.h"
#include "views/device/ScannerUtil.h"
#include "views/forms/mediators/FormPhotos.h"
#include "vos/FormVO.h"

namespace {

// Each edit starts this pause afresh, so it runs from the last character and not from the first.
constexpr std::chrono::milliseconds SETTLE_TIME{250};
// Counted from the latest read of any code, not from the first read of this one.
constexpr std::chrono::milliseconds REPEAT_WINDOW{1000};
constexpr std::chrono::milliseconds FOCUS_INTERVAL{3000};

constexpr int PHOTO_SIZE = 350;
constexpr QLatin1StringView PHOTO_STORED{"Image captured."};
constexpr QLatin1StringView PHOTO_NOT_STORED{"The photo could not be stored on this device."};

/// Both bounds are exclusive, and a maximum of 0 is none.
bool fitsBounds(const QString& code, const FormVO& form) {
    // With a minLength of 7 and a maxLength of 14, codes of 8 to 13 characters pass.
    return !code.isEmpty() && code.size() > form.minLength && (form.maxLength == 0 || code.size() < form.maxLength);
}

} // namespace

ScanScreenFormMediator::ScanScreenFormMediator(FormContext& context, Clock& clock, Dialogs& dialogs,
                                               PendingPicture& picture, const PictureSource& pictures,
                                               const FormPhotos& photos)
    : FormMediatorBase(context),
      _dialogs(dialogs),
      _picture(picture),
      _pictures(pictures),
      _photos(photos),
      _settleTimer(clock.createTimer()),
      _focusTimer(clock.createTimer()),
      _repeatWindow(clock.createTimer()) {
    connect(_settleTimer.get(), &Timer::timeout, this, &ScanScreenFormMediator::_onSettleTimer_timeoutHandler);
    connect(_focusTimer.get(), &Timer::timeout, this, &ScanScreenFormMediator::focusWanted);
    connect(&_picture, &PendingPicture::loaded, this, &ScanScreenFormMediator::_onPicture_loadedHandler);
    connect(&_picture, &PendingPicture::failed, this, &ScanScreenFormMediator::_setPhotoStatus);
}

void ScanScreenFormMediator::setViewOnce() {
    rows->insert(0, formModel.getScanCount());
    // Has to come before the check below, which asks this picture whether it is still waiting to
    // be stored.
    _picture.open(form, PHOTO_SIZE, PictureSource::Original::Discard);
    if (photoUnstored())
        _photoStatus = PHOTO_NOT_STORED;
}

void ScanScreenFormMediator::setView() {
    _keepFocus();
}

void ScanScreenFormMediator::onRemove() {
    FormMediatorBase::onRemove();
    _picture.cancel();
    // The picture is only borrowed, so its later signals must not reach a screen that has been
    // removed.
    _picture.disconnect(this);
    _settleTimer->stop();
    _focusTimer->stop();
}

ListRow ScanScreenFormMediator::describe(int row) const {
    return {.label = formModel.scans().value(row), .icon = "barcode"};
}

QString ScanScreenFormMediator::title() const {
    return form->name.isEmpty() ? "Scans" : PortalText::shown(form->name);
}

QString ScanScreenFormMediator::scanCountText() const {
    const int count = rows->rowCount();
    return count > 0 ? QString::number(count) + " Scanned" : form->help;
}

QString ScanScreenFormMediator::scanError() const {
    if (_unstoredCodes.isEmpty())
        return {};
    if (_unstoredCodes.size() == 1)
        return _unstoredCodes.constFirst() + " could not be stored on this device. Please scan it again.";
    // Both values go in with one arg call, so a code that itself contains %2 is not filled in
    // again. Three failed codes read as the first "and 2 more".
    return QString("%1 and %2 more could not be stored on this device. Please scan them again.")
        .arg(_unstoredCodes.constFirst(), QString::number(_unstoredCodes.size() - 1));
}

ScanScreenFormMediator::Outcome ScanScreenFormMediator::_store(const QString& code) {
    if (!fitsBounds(code, *form))
        return Outcome::Ignored;

    const bool stored = formModel.saveScan(code);
    // Taken out before the result is looked at: a code that now succeeds leaves the list, and one
    // that fails again moves to its end without being listed twice.
    _unstoredCodes.removeOne(code);
    if (stored)
        rows->insert(0);
    else
        _unstoredCodes << code;
    emit changed();
    // An ignored code returns earlier, without a changed signal, which endTypedCode therefore
    // sends itself.
    return stored ? Outcome::Stored : Outcome::Failed;
}

// The hardware scanner

void ScanScreenFormMediator::toggleScannerMode() {
    _scannerMode = !_scannerMode;
    emit changed();
    _keepFocus();
}

void ScanScreenFormMediator::_keepFocus() {
    if (_scannerMode) {
        _focusTimer->start(FOCUS_INTERVAL);
        // Asked for at once, since the timer's first call comes only after 3 seconds.
        emit focusWanted();
    } else {
        _focusTimer->stop();
    }
}

void ScanScreenFormMediator::editTypedText(const QString& text) {
    _typedText = text;
    _settleTimer->startOnce(SETTLE_TIME);
}

void ScanScreenFormMediator::endTypedCode() {
    _settleTimer->stop();
    // The text is emptied before the store, so the next code starts clean and the changed signal
    // already shows an empty field, even for a code that was ignored.
    if (_store(std::exchange(_typedText, {})) == Outcome::Ignored)
        emit changed();
}

void ScanScreenFormMediator::_onSettleTimer_timeoutHandler() {
    // When the app was busy, the pause was its own and the rest of the code is waiting to be delivered.
    callLater([this] {
        // A running timer means that more text came in after the timeout, so the code is left to
        // the next pause.
        if (!_settleTimer->isActive())
            endTypedCode();
    });
}

// The camera's scanner

void ScanScreenFormMediator::scan() {
    scanner.startScanner(ScannerUtil::createOptions(false), this,
                         [this](const QString& code) { _onScanner_scanEvent(code); });
}

void ScanScreenFormMediator::_onScanner_scanEvent(const QString& code) {
    // A code that is held in front of the camera is read in every frame.
    const bool repeated = _repeatWindow->isActive() && code == _lastCodeRead;
    // Restarted by repeats too, and therefore only after the check above. Reads of one code at 0,
    // 400 and 800 ms store it once and keep the window open until 1800 ms; a read at 1900 ms
    // counts as new. A different code is taken at once.
    _repeatWindow->startOnce(REPEAT_WINDOW);
    _lastCodeRead = code;
    if (repeated)
        return;

    // Every new read is signalled, kept or not, but a failed store only by its message, so that the rep looks.
    if (_store(code) == Outcome::Failed) {
        // The camera's view covers the screen's own message.
        _dialogs.toast(scanError());
    } else {
        _dialogs.toast(code + " Scanned");
        vibrator.vibrate(VibratorUtil::SHORT);
    }
}

// Photos

bool ScanScreenFormMediator::photoFailed() const {
    // Anything but the stored message gives true, the empty status included.
    return _photoStatus != PHOTO_STORED;
}

bool ScanScreenFormMediator::photoUnstored() const {
    return _picture.isPending();
}

void ScanScreenFormMediator::takePhoto() {
    _setPhotoStatus({});
    // The camera is used only when the camera roll is available as well; otherwise the rep picks a
    // file.
    if (_picture.hasCamera() && _picture.hasCameraRoll()) {
        TrackingEvent::step("launchCamera").raise(bus());
        _picture.takePicture();
    } else {
        _picture.pickFile();
    }
}

void ScanScreenFormMediator::_onPicture_loadedHandler() {
    if (_picture.source() == PendingPicture::Source::Camera)
        TrackingEvent::step("cameraComplete").raise(bus());
    savePhoto();
}

void ScanScreenFormMediator::savePhoto() {
    // Without a waiting picture there is nothing to do, so a repeated call stores no second photo.
    if (!photoUnstored())
        return;

    const QByteArray jpeg = _photos.create(_picture.image(), PHOTO_SIZE);
    const bool stored = _photos.save(jpeg, {.scanForm = true});
    if (stored) {
        // The roll's copy is only a courtesy to the rep.
        if (_picture.source() == PendingPicture::Source::Camera)
            std::ignore = _pictures.addToCameraRoll(jpeg);
        // Dropped before the status changes, so that photoUnstored is up to date when the view
        // reads it again. A failed save keeps the picture for another try.
        _picture.discard();
    }
    _setPhotoStatus(stored ? PHOTO_STORED : PHOTO_NOT_STORED);
    _keepFocus();
}

void ScanScreenFormMediator::_setPhotoStatus(const QString& status) {
    _photoStatus = status;
    emit changed();
}
