/*
 * Fills the summary's first tab from the selected visit and leads on to the screens for team,
 * materials and rescheduling. A change of selection runs setView(), which refreshes the kept visit
 * and the facts drawn from it.
 */
#include "views/summary/mediators/DetailsMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/SelectedScheduleModel.h"
#include "utils/NumberText.h"
#include "views/components/ExternalLinks.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QUrl>

#include <cmath>

// Asks the model and not the kept visit, so rescheduling is off as soon as nothing is selected,
// even while the tab still shows a visit.
bool DetailsMediator::canReschedule() const {
    return _scheduleModel.selectedSchedule() && _visit.teamLead;
}

bool DetailsMediator::hasPosition() const {
    // A coordinate that is NaN or infinite counts as no position.
    return _schedule && std::isfinite(_schedule->lat) && std::isfinite(_schedule->lng);
}

void DetailsMediator::openTeam() {
    stateModel.moveToView(ViewTitles::TEAM_LIST_VIEW);
}

void DetailsMediator::openMaterials() {
    stateModel.moveToView(ViewTitles::TRAINING_MATERIALS_LIST_VIEW);
}

void DetailsMediator::reschedule() {
    stateModel.moveToView(ViewTitles::RESCHEDULE_PART_TWO_VIEW);
}

void DetailsMediator::openMap() {
    if (!hasPosition())
        return;
    // Works on a copy, since replace() changes the string in place and the settings are constant.
    const QString link = QString(_settings.mapUrl)
                             .replace("{lat}", NumberText::of(_schedule->lat))
                             .replace("{lng}", NumberText::of(_schedule->lng));
    _errorText = ExternalLinks::open(QUrl(link), _links);
    emit changed();
}

void DetailsMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, &DetailsMediator::setView);
}

void DetailsMediator::setView() {
    // A null selection leaves _schedule as it was, so the visit from setViewOnce() or from an
    // earlier selection stays on show.
    if (const SchedulePtr selected = _scheduleModel.selectedSchedule())
        _schedule = selected;
    if (_schedule)
        _visit = VisitFacts::of(*_schedule);
}
