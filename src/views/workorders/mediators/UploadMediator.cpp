/*
 * Turns the position and state held by ScheduleUpload into status lines, reading them afresh each
 * time instead of keeping a copy. Part starts, stops and timer ticks lead to _setCurrentState,
 * which rebuilds the form rows; the questions, images and payroll lines are worked out when their
 * property is read. Both kinds go through _line, and the only progress kept here is _percent, for
 * the current part. setViewOnce resumes the upload and onRemove pauses it.
 */
#include "views/workorders/mediators/UploadMediator.h"

#include "events/ModelUpdateEvent.h"
#include "events/UploadEvent.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ViewTitles.h"

UploadMediator::UploadMediator(MediatorContext& context, ScheduleUpload& upload, Clock& clock)
    : ViewMediatorBase(context), _upload(upload), _timer(clock.createTimer()) {
    connect(_timer.get(), &Timer::timeout, this, &UploadMediator::_onTimer_tickHandler);
}

QString UploadMediator::planogramStatus() const {
    if (!_at().planogram)
        return {};
    return QString("Loading Planogram (%1/%2)").arg(_at().planogramNumber).arg(_at().planogramCount);
}

QString UploadMediator::planogramName() const {
    return _at().planogram ? _at().planogram->planoDescription : QString();
}

ListRow UploadMediator::questions() const {
    // Once payroll is the current part the questions count as sent, even with no planogram at hand
    // to ask.
    const bool isSent = _at().part == Part::Payroll || (_at().planogram && _at().planogram->questionsSubmitted);
    return _line(isSent, _at().part == Part::Questions, {"Questions - Waiting", "Sending Questions", "Questions Sent"});
}

ListRow UploadMediator::images() const {
    const bool isPast = _at().part == Part::Payroll;
    const QString count = isPast ? QString() : QString(" (%1/%2)").arg(_at().photosSent).arg(_at().photoCount);
    // With 3 of 8 photos sent the caption is "Sending Images (3/8)". Counts of 0 and 0 are equal,
    // so a planogram without photos reads as sent.
    return _line(isPast || (_at().planogram && _at().photosSent == _at().photoCount), _at().part == Part::Photo,
                 {"Images - Waiting", "Sending Images" + count, "Images Sent" + count});
}

ListRow UploadMediator::payroll() const {
    return _line(done(), _at().part == Part::Payroll, {"Payroll - Waiting", "Sending Payroll", "Payroll Sent"});
}

void UploadMediator::complete() {
    if (done())
        stateModel.moveToView(ViewTitles::UPLOAD_COMPLETE_VIEW);
}

void UploadMediator::onHomeButton_clickHandler() {
    if (!failed())
        return;
    // Gives up the failed upload before the base handler acts on the button. While the upload has
    // not failed, the button does nothing.
    _upload.giveUp();
    ViewMediatorBase::onHomeButton_clickHandler();
}

void UploadMediator::setViewOnce() {
    listen(UploadEvent::PART_START, &UploadMediator::_onUpload_partStartHandler);
    listen(UploadEvent::STOP, &UploadMediator::_onUpload_stopHandler);
    listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_IMAGE_PROGRESS,
           [this](double share) { _percent = int(share * 100); });

    // The listeners are in place first, so an event raised during resume() is not missed.
    _upload.resume();
    // A part may still be on its way from before the screen was covered.
    if (!failed() && !done())
        _onUpload_partStartHandler();
    _setCurrentState();
}

void UploadMediator::onRemove() {
    _timer->stop();
    _upload.pause();
}

ListRow UploadMediator::_line(bool isSent, bool isCurrent, const Captions& captions) const {
    // The timer can push _percent past 100, so a slow part at 130 still shows a full bar of 1.0.
    const double progress = std::min(_percent, 100) / 100.0;
    // Failure is tested before isSent, so the current line reads "Failed" even if its sent flag is
    // already set.
    if (isCurrent && failed())
        return {.label = captions.sending, .status = "Failed", .progress = progress};
    if (isSent)
        return {.label = captions.sent, .status = "Sent", .progress = 1};
    if (isCurrent)
        return {.label = captions.sending, .status = "Sending", .progress = progress};
    return {.label = captions.waiting, .status = "Waiting"};
}

void UploadMediator::_setCurrentState() {
    QList<ListRow> lines;
    // Without a planogram the list stays empty, which clears the rows.
    for (const FormPtr& form : _at().planogram ? _at().planogram->forms : QList<FormPtr>()) {
        lines << _line(form->submitted, _at().part == Part::Form && form == _at().form,
                       {form->type + " - Waiting", form->type + " - Sending", form->type + " - Sent"});
    }
    _forms->setRows(lines);
}

void UploadMediator::_onUpload_partStartHandler() {
    _percent = 0;
    // Photos report their own share, and a running timer would add to it.
    if (_at().part == Part::Photo)
        _timer->stop();
    else
        _timer->start(TICK);
    _setCurrentState();
}

void UploadMediator::_onUpload_stopHandler() {
    // Halts the creep but keeps _percent, so a failed line shows how far it had come.
    _timer->stop();
    _setCurrentState();
}

void UploadMediator::_onTimer_tickHandler() {
    ++_percent;
    _setCurrentState();
    emit changed();
}
