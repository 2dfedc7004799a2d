/*
 * Groups the visits that are ready for signoff by store id, and opens the next screen with one
 * store's group as its data. The grouping runs at every attach and at each change of the schedule
 * list.
 */
#include "views/masssignoff/mediators/StoresMediator.h"

#include "views/components/PortalText.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

void StoresMediator::open(int row) {
    if (const StoreGroup* group = _stores->at(row))
        stateModel.moveToView(ViewTitles::SELECT_SCHEDULES_VIEW, *group);
}

void StoresMediator::setView() {
    listen(ModelUpdateEvent::SCHEDULE_LIST_CHANGE, &StoresMediator::_regroup);
    // The event tells only of later changes, so the list that is already there is grouped at once.
    _regroup();
}

ListRow StoresMediator::_describe(const StoreGroup& group) {
    const ScheduleVO& first = *group.constFirst();
    return {.label = PortalText::shown(first.storeName),
            .message = QString("Store Number: %1\nStore Id: %2\n").arg(first.storeNumber).arg(first.storeId) +
                       PortalText::shown(first.storeCity) + ", " + PortalText::shown(first.storeState),
            .ownWords = true};
}

void StoresMediator::_regroup() {
    QList<StoreGroup> groups;
    for (const SchedulePtr& schedule : _schedulesModel.list().value_or(ScheduleList())) {
        if (!schedule->summary || !schedule->summary->readyForSignoff())
            continue;
        // A visit joins the group of its store id or starts a new one: store ids 7, 9, 7 give two
        // groups, the first with two visits. A new group gets its visit in the same statement, so
        // `each[0]` and `constFirst` have one to read.
        const auto group =
            std::ranges::find(groups, schedule->storeId, [](const StoreGroup& each) { return each[0]->storeId; });
        (group == groups.end() ? groups.emplace_back() : *group) << schedule;
    }
    _stores->setItems(groups);
}
