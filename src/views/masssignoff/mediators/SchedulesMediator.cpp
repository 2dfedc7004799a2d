/*
 * Keeps a tick beside each visit of the view data and hands the ticked ones on as the mass signoff
 * list.
 */
#include "views/masssignoff/mediators/SchedulesMediator.h"

#include "views/renderers/ScheduleRow.h"
#include "vos/ViewTitles.h"

void SchedulesMediator::toggle(int row) {
    // A null choice means there is no such row, and the tap changes nothing.
    if (Choice* choice = _schedules->at(row)) {
        choice->ticked = !choice->ticked;
        _schedules->refresh(row);
    }
}

void SchedulesMediator::proceed() {
    ScheduleList chosen;
    for (const Choice& choice : _schedules->items()) {
        if (choice.ticked)
            chosen << choice.schedule;
    }
    // Set before the move, because the summary screen fills its rows from the model and not from
    // its view data. With nothing ticked, an empty list goes on.
    _schedulesModel.setMassSignoffList(chosen, viewData<ScheduleList>());
    stateModel.moveToView(ViewTitles::SIGNOFF_STORE_SUMMARY_VIEW, chosen);
}

void SchedulesMediator::setViewOnce() {
    QList<Choice> choices;
    for (const SchedulePtr& schedule : viewData<ScheduleList>())
        choices << Choice{schedule};
    _schedules->setItems(choices);
}

ListRow SchedulesMediator::_describe(const Choice& choice) {
    ListRow row = scheduleRow(*choice.schedule);
    row.decorator = choice.ticked ? "checked" : "unchecked";
    row.status = choice.ticked ? "Chosen" : "Not chosen";
    return row;
}
