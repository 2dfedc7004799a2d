/*
 * Offers a team size from one up to the visit's team and sends the chosen one as the check-in. The
 * verdict on that request leaves the screen.
 */
#include "views/workorders/mediators/IvrMediator.h"

#include "events/ModelUpdateEvent.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

IvrMediator::IvrMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel)
    : VisitRequestMediator(context, scheduleModel, SendStep::CheckIn) {
    connect(_sizes, &ChoiceModel::picked, this, &IvrMediator::changed);
}

QString IvrMediator::chosenSize() const {
    const std::optional<int> size = _sizes->current();
    // A size of 1 gives "1 Team Member" and 3 gives "3 Team Members".
    return size ? QString::number(*size) + (*size == 1 ? " Team Member" : " Team Members") : QString();
}

void IvrMediator::confirm() {
    setErrorText({});
    // Nothing is sent without a choice. The size is copied into the callback, so a later pick
    // cannot alter it.
    if (const std::optional<int> size = _sizes->current())
        send([this, teamSize = *size] { scheduleModel.confirmIvr(teamSize, showing()); });
}

void IvrMediator::onRegister() {
    VisitRequestMediator::onRegister();
    listenForVerdict([this] { leave(ViewTitles::IVR_VIEW); });
}

void IvrMediator::setView() {
    // A team of four offers 1 to 4.
    if (schedule() && schedule()->details)
        _sizes->setRange({1, int(schedule()->details->teamMembers.size())});
}
