#pragma once

#include "events/ModelUpdateEvent.h"
#include "framework/EventBus.h"
#include "models/schedules/DatedList.h"

/// The rep's visits: the portal's whole list, those nearby, and those chosen for a mass signoff.
/// A visit that is in several of them is one object.
class SchedulesModel {
public:
    using Schedules = ModelUpdateEvent::Schedules;

    explicit SchedulesModel(EventBus& bus) : _bus(bus) {}

    /// In the portal's order. None while it is loading, and after a failure.
    const Schedules& list() const { return _server.list; }
    /// Only the visits of the opened date are in it.
    const DatedList& datedList() const { return _server.dated; }
    const DatedList& unfilteredDatedList() const { return _server.unfiltered; }
    bool loading() const { return _server.loading; }
    void getList();
    void listComplete(const Schedules& list, const QString& error = {});

    const Schedules& localList() const { return _nearby.list; }
    const DatedList& localDatedList() const { return _nearby.dated; }
    const DatedList& localUnfilteredDataList() const { return _nearby.unfiltered; }
    bool localListLoading() const { return _nearby.loading; }
    void getLocalList();
    void listLocalComplete(const Schedules& list, const QString& error = {});

    /// A bare date or a whole header; `DateGroups::dateOf` reads both.
    QString listOpenedDate() const { return _listOpenedDate; }
    /// Opens a header's date in the whole list: the first date for none, and every date for "all".
    DatedList updateDatedListWithDate(const QString& header = {});

    const ScheduleList& massSignoffList() const { return _massSignoffList; }
    /// The visits ticked among those that one store offered. What was entered stays until another store's choice.
    void setMassSignoffList(const ScheduleList& chosen, const ScheduleList& offered);
    /// What has been entered on the mass signoff's form.
    SignoffEntriesPtr massSignoffHold;

    // Neither raises anything.

    /// Takes a visit that has been deleted off every list.
    void remove(const SchedulePtr& schedule);
    void clearData();

private:
    struct Source {
        Schedules list;
        DateGroups groups; ///< Of the last reply, also while the next is awaited.
        DatedList dated;
        DatedList unfiltered;
        bool loading = false;
    };
    struct Events;
    static const Events SERVER_EVENTS;
    static const Events NEARBY_EVENTS;

    void _request(Source& source, const Events& events);
    void _complete(Source& source, const Events& events, const Schedules& list, const QString& error);
    static void _fill(Source& source, const Schedules& list, const QString& openedDate = {});

    EventBus& _bus;
    Source _server;
    Source _nearby;
    QString _listOpenedDate;
    ScheduleList _massSignoffList;
    std::pair<int, int> _massSignoffStore;
};
