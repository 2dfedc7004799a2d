#include "models/ScheduleUpload.h"

#include "events/ModelUpdateEvent.h"
#include "events/UploadEvent.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "utils/FormUtil.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

namespace {

constexpr QLatin1StringView NO_VISIT{"There is no visit to upload."};
constexpr QLatin1StringView UNREADABLE{"The work on this planogram could not be read from the device."};
constexpr QLatin1StringView INCOMPLETE_FORM{"The %1 form is not complete. Go back and complete it, then upload again."};
constexpr QLatin1StringView NOT_ACCEPTED{"The portal did not accept this part of the upload. Please try again."};
constexpr QLatin1StringView MARK_LOST{"A part that the portal has taken could not be marked as sent on this device. "
                                      "Finish the upload before you close the app, or that part may be sent again."};

} // namespace

ScheduleUpload::ScheduleUpload(EventBus& bus, SelectedScheduleModel& scheduleModel,
                               SelectedPlanogramModel& planogramModel, SelectedFormModel& formModel)
    : _bus(bus), _scheduleModel(scheduleModel), _planogramModel(planogramModel), _formModel(formModel) {
    const auto listen = [this](auto type, auto handler) {
        _bus.listen(type, static_cast<QObject*>(this),
                    [this, handler](const auto& payload) { invokeHandler(this, handler, payload); });
    };
    listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, &ScheduleUpload::_onPart_completeHandler);
    listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED, &ScheduleUpload::_onPart_failedHandler);
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_PAYROLL_UPLOAD_COMPLETE, &ScheduleUpload::_onPart_completeHandler);
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_PAYROLL_UPLOAD_FAILED, &ScheduleUpload::_onPart_failedHandler);
    listen(ModelUpdateEvent::UPLOAD_MARK_NOT_STORED, &ScheduleUpload::_onMark_notStoredHandler);
    listen(ModelUpdateEvent::UPLOAD_PART_UNANSWERED, &ScheduleUpload::_onPart_unansweredHandler);
    // Any other request about the visit is waited out too: fresh details would change what is being sent.
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE, &ScheduleUpload::_loadNextPartLater);
}

QString ScheduleUpload::error() const {
    if (!_markLost)
        return _error;
    return _error.isEmpty() ? QString(MARK_LOST) : _error + '\n' + MARK_LOST;
}

bool ScheduleUpload::hasDelivered(const SchedulePtr& schedule) const {
    return schedule && schedule == _schedule.lock() && _state == State::Done;
}

void ScheduleUpload::resume() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    const bool isAnother = !schedule || schedule != _schedule.lock();
    if (isAnother) {
        _schedule = schedule;
        _position = {};
        _awaiting = false;
        _markLost = false;
    }
    if (isAnother || _state != State::Failed)
        _rewind();
    _paused = false;
    _loadNextPart();
}

void ScheduleUpload::retry() {
    if (_state != State::Failed)
        return;
    _rewind();
    _loadNextPart();
}

void ScheduleUpload::giveUp() {
    pause();
    _schedule.reset();
}

/// Work may have been added to any planogram since it was passed.
void ScheduleUpload::_rewind() {
    _state = State::Running;
    _error.clear();
    _planogramIndex = 0;
    _opened = false;
}

void ScheduleUpload::_loadNextPart() {
    const bool inFlight = _formModel.selectedFormLoading() || _planogramModel.loading() || _scheduleModel.loading();
    if (_paused || _state != State::Running || inFlight)
        return;

    const SchedulePtr schedule = _schedule.lock();
    if (!schedule || !schedule->details || schedule != _scheduleModel.selectedSchedule()) {
        _position = {};
        _stop(State::Failed, NO_VISIT);
        return;
    }

    const QList<PlanogramPtr> planograms = schedule->details->planograms;
    _position.planogramCount = int(planograms.size());
    for (; _planogramIndex < planograms.size(); ++_planogramIndex, _opened = false) {
        if (_loadNextPartOf(planograms[_planogramIndex]))
            return;
    }

    _planogramModel.setSelectedPlanogram(nullptr);
    if (schedule->payrollSubmitted) {
        _position.part = Part::Payroll;
        _stop(State::Done);
    } else {
        _begin(Part::Payroll);
        _scheduleModel.submitPayroll();
    }
}

/// A request's end is announced before its verdict, and a failure must be known before anything more is sent.
void ScheduleUpload::_loadNextPartLater() {
    QMetaObject::invokeMethod(
        this, [this] { _loadNextPart(); }, Qt::QueuedConnection);
}

bool ScheduleUpload::_loadNextPartOf(const PlanogramPtr& planogram) {
    const bool readable = _open(planogram);
    const QString photo = _countPhotos();
    _position.form = FormUtil::getNextReadyToLoad(planogram);

    if (!readable) {
        _position.part = Part::Questions;
        _stop(State::Failed, UNREADABLE);
    } else if (_position.form) {
        _formModel.setSelectedForm(_position.form);
        _begin(Part::Form);
        _formModel.submitForm();
    } else if (!FormUtil::isAllFormsSubmitted(planogram)) {
        // The questions would close the work order without it.
        _position.part = Part::Form;
        _position.form = *std::ranges::find(std::as_const(planogram->forms), false, &FormVO::submitted);
        _stop(State::Failed, INCOMPLETE_FORM.arg(_position.form->type));
    } else if (!planogram->questionsSubmitted) {
        _begin(Part::Questions);
        _planogramModel.submitQuestions();
    } else if (!photo.isEmpty()) {
        _begin(Part::Photo);
        _planogramModel.uploadImage(photo);
    } else {
        return false;
    }
    return true;
}

bool ScheduleUpload::_open(const PlanogramPtr& planogram) {
    _position.planogram = planogram;
    _position.planogramNumber = _planogramIndex + 1;
    if (!_opened || planogram != _planogramModel.selectedPlanogram()) {
        planogram->schedule = _schedule;
        _opened = _planogramModel.setSelectedPlanogram(planogram) &&
                  std::ranges::all_of(std::as_const(planogram->forms), &FormVO::loaded);
    }
    return _opened;
}

QString ScheduleUpload::_countPhotos() {
    QStringList unsent = _planogramModel.images();
    _position.photoCount = int(unsent.size());
    _position.photosSent =
        int(unsent.removeIf([this](const QString& path) { return _planogramModel.isImageUploaded(path); }));
    return unsent.value(0);
}

void ScheduleUpload::_begin(Part part) {
    _position.part = part;
    _awaiting = true;
    _unanswered = false;
    _bus.dispatch(UploadEvent::PART_START);
}

void ScheduleUpload::_stop(State state, const QString& error) {
    _state = state;
    _error = error;
    _bus.dispatch(UploadEvent::STOP);
}

void ScheduleUpload::_onPart_completeHandler() {
    _awaiting = false;
    _loadNextPartLater();
}

void ScheduleUpload::_onPart_failedHandler(const QString& message) {
    const bool unanswered = std::exchange(_unanswered, false);
    if (!std::exchange(_awaiting, false)) {
        _loadNextPartLater();
        return;
    }
    QString text = message.isEmpty() ? QString(NOT_ACCEPTED) : message;
    // The protocol has no way to ask whether the part arrived, so Retry stays, and the rep is told what it may do.
    if (unanswered)
        text += '\n' + QString(SelectedScheduleModel::STEP_UNKNOWN);
    _stop(State::Failed, text);
}

void ScheduleUpload::_onMark_notStoredHandler() {
    _markLost = _markLost || _awaiting;
}
