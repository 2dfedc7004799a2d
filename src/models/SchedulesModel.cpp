#include "models/SchedulesModel.h"

#include "events/RequestDataEvent.h"
#include "vos/ScheduleVO.h"

struct SchedulesModel::Events {
    EventType<> request;
    EventType<bool> loadingChange;
    EventType<Schedules> change;
    EventType<Schedules> complete;
    EventType<QString> failed;
};

const SchedulesModel::Events SchedulesModel::SERVER_EVENTS{
    RequestDataEvent::GET_SCHEDULE_LIST,
    ModelUpdateEvent::SCHEDULE_LIST_LOADING_CHANGE,
    ModelUpdateEvent::SCHEDULE_LIST_CHANGE,
    ModelUpdateEvent::SCHEDULE_LIST_LOADING_COMPLETE,
    ModelUpdateEvent::SCHEDULE_LIST_LOADING_FAILED,
};

const SchedulesModel::Events SchedulesModel::NEARBY_EVENTS{
    RequestDataEvent::GET_LOCAL_SCHEDULE_LIST,
    ModelUpdateEvent::LOCAL_SCHEDULE_LIST_LOADING_CHANGE,
    ModelUpdateEvent::LOCAL_SCHEDULE_LIST_CHANGE,
    ModelUpdateEvent::LOCAL_SCHEDULE_LIST_LOADING_COMPLETE,
    ModelUpdateEvent::LOCAL_SCHEDULE_LIST_LOADING_FAILED,
};

void SchedulesModel::getList() {
    _request(_server, SERVER_EVENTS);
}

void SchedulesModel::listComplete(const Schedules& list, const QString& error) {
    _complete(_server, SERVER_EVENTS, list, error);
}

void SchedulesModel::getLocalList() {
    _request(_nearby, NEARBY_EVENTS);
}

void SchedulesModel::listLocalComplete(const Schedules& list, const QString& error) {
    _complete(_nearby, NEARBY_EVENTS, list, error);
}

DatedList SchedulesModel::updateDatedListWithDate(const QString& header) {
    const bool wantsFirst = DateGroups::dateOf(header).isEmpty() && !_server.groups.isEmpty();
    _listOpenedDate = wantsFirst ? _server.groups.firstDate() : header;
    _server.dated = header == "all" ? _server.unfiltered : _server.groups.openedAt(DateGroups::dateOf(_listOpenedDate));
    _bus.dispatch(ModelUpdateEvent::SCHEDULE_LIST_CHANGE, _server.list);
    return _server.dated;
}

void SchedulesModel::setMassSignoffList(const ScheduleList& chosen, const ScheduleList& offered) {
    _massSignoffList = chosen;

    // The store is the one that offered the visits, since a choice of none is made in a store as well.
    if (offered.isEmpty())
        return;
    const auto store = std::pair(offered.first()->retailerId, offered.first()->storeId);
    if (std::exchange(_massSignoffStore, store) != store)
        massSignoffHold = nullptr;
}

void SchedulesModel::remove(const SchedulePtr& schedule) {
    _massSignoffList.removeAll(schedule);
    if (_server.list && _server.list->removeAll(schedule) > 0)
        _fill(_server, _server.list, DateGroups::dateOf(_listOpenedDate));
    if (_nearby.list && _nearby.list->removeAll(schedule) > 0)
        _fill(_nearby, _nearby.list);
}

void SchedulesModel::clearData() {
    _server = {};
    _nearby = {};
    _listOpenedDate.clear();
    _massSignoffList.clear();
    massSignoffHold = nullptr;
}

void SchedulesModel::_request(Source& source, const Events& events) {
    source.loading = true;
    _bus.dispatch(events.loadingChange, true);
    source.list.reset();
    source.dated.clear();
    _bus.dispatch(events.change, std::nullopt);
    _bus.dispatch(events.request);
}

void SchedulesModel::_complete(Source& source, const Events& events, const Schedules& list, const QString& error) {
    source.loading = false;
    _bus.dispatch(events.loadingChange, false);

    _fill(source, list);
    if (!source.groups.isEmpty())
        _listOpenedDate = source.groups.firstDate();
    _bus.dispatch(events.change, list);

    if (error.isEmpty())
        _bus.dispatch(events.complete, list);
    else
        _bus.dispatch(events.failed, error);
}

void SchedulesModel::_fill(Source& source, const Schedules& list, const QString& openedDate) {
    source.list = list;
    source.groups = DateGroups(list.value_or(ScheduleList()));
    source.dated = source.groups.openedAt(openedDate.isEmpty() ? source.groups.firstDate() : openedDate);
    source.unfiltered = source.groups.all();
}
