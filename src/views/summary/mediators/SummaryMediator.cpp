/*
 * Answers the bindings of the summary's tabs from the selected schedule, so most answers are
 * worked out on each read and none outlives a change of schedule. setViewOnce() starts the load
 * that the visit needs and restores the stored tab. The events registered in onRegister() then
 * lead to the documents being fetched, once the details are there. The tab is a plain index into
 * the labels, the stored states and the Tab enum, so these three must keep one order.
 */
#include "views/summary/mediators/SummaryMediator.h"

#include "events/ModelUpdateEvent.h"
#include "models/DocumentFetcher.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/PropertiesDatabase.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/Properties.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

/// From this status on, the portal has closed the work order.
constexpr int COMPLETED_STATUS = 350000;

// The position of each state is the tab's index: selectTab() goes from index to state,
// setViewOnce() back again.
const QStringList& tabStates() {
    static const QStringList states{SummaryMediator::DETAILS_STATE, SummaryMediator::TASKS_STATE,
                                    SummaryMediator::WORKORDERS_STATE};
    return states;
}

} // namespace

SummaryMediator::SummaryMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel,
                                 DocumentFetcher& fetcher, PropertiesDatabase& properties)
    : ViewMediatorBase(context), _scheduleModel(scheduleModel), _fetcher(fetcher), _properties(properties) {
    connect(&_fetcher, &DocumentFetcher::currentChanged, this, &SummaryMediator::changed);
}

QStringList SummaryMediator::tabLabels() const {
    QStringList labels{"Details", "Tasks"};
    // Without details there are two labels. With them the third is "Work Order" for a team lead
    // below status 350000, "Completed" from 350000 on, and blank for anyone else below it.
    if (workorderEnabled())
        labels << "Work Order";
    else if (const ScheduleDetailsPtr details = _details())
        labels << (details->projectStatusId >= COMPLETED_STATUS ? "Completed" : "");
    return labels;
}

bool SummaryMediator::workorderEnabled() const {
    const ScheduleDetailsPtr details = _details();
    // Details are reached through the selected schedule, so once they are there the schedule
    // cannot be null here.
    return details && details->projectStatusId < COMPLETED_STATUS && _scheduleModel.selectedSchedule()->teamLead;
}

int SummaryMediator::selectedTab() const {
    // _tab keeps the rep's choice while the work order is disabled, so that tab returns if it
    // becomes enabled again.
    return _tab == Workorders && !workorderEnabled() ? Details : _tab;
}

ViewRoute SummaryMediator::tabRoute() const {
    if (selectedTab() == Tasks)
        return {"TasksView", {}};
    if (selectedTab() == Workorders && !showsPortalPage())
        return {"WorkordersView", {}};
    return {"DetailsView", _schedule};
}

bool SummaryMediator::showsPortalPage() const {
    // The order of the test matters: the work order tab is selected only when there are details,
    // so _details() is not null on the right.
    return selectedTab() == Workorders && !_details()->showWorkorder;
}

ViewRoute SummaryMediator::portalPageRoute() {
    return {"WebView", WebViewData{.url = ServiceConfigUtil::HTML_WORKORDERS, .showActionbar = false}};
}

bool SummaryMediator::busy() const {
    return _scheduleModel.loading() || _fetcher.current();
}

void SummaryMediator::selectTab(int index) {
    _tab = index;
    // Nothing of the rep's is at stake: without it, the summary only comes back on another tab.
    std::ignore = _properties.write(Properties::SUMMARY_VIEW_STATE, tabStates().value(index));
    emit changed();
}

void SummaryMediator::retry() {
    _errorText.clear();
    // A failed load has deselected the visit, so it must be selected again before the load, which
    // works on the selection.
    _scheduleModel.setSelectedSchedule(_schedule);
    _scheduleModel.loadSelectedSchedule();
    emit changed();
}

void SummaryMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::SCHEDULE_LIST_VIEW);
}

void SummaryMediator::onRegister() {
    ViewMediatorBase::onRegister();
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_LOADING_CHANGE);
    listen(ModelUpdateEvent::SELECTED_SCHEDULE_CHANGE, &SummaryMediator::_fetchDocuments);
    listen(ModelUpdateEvent::SELECTED_DOCUMENT_CHANGE, &SummaryMediator::_fetchDocuments);
    listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_CHANGE, &SummaryMediator::_fetchDocuments);
    listen(ModelUpdateEvent::SCHEDULE_DETAILS_LOAD_END, [this](const DetailsLoadEnd& end) {
        // An end that belongs to another schedule must not put its error on this visit, or clear
        // the one shown.
        if (end.schedule == _schedule)
            _errorText = end.error;
    });
}

void SummaryMediator::setViewOnce() {
    _schedule = _scheduleModel.selectedSchedule();
    if (_schedule && !_schedule->availableOffline && !_schedule->details && !_scheduleModel.loading())
        _scheduleModel.loadSelectedSchedule();
    else if (_schedule && !_schedule->loaded)
        _scheduleModel.localLoadSelectedSchedule();

    // Each showing finds its tab by the stored state, so that must never name another than the one in view.
    const QString state = _properties.read(Properties::SUMMARY_VIEW_STATE).toString();
    // An unknown state gives index -1, which the maximum raises to 0, the details tab. Without
    // details, any other stored tab is reset through selectTab().
    if (_details())
        _tab = std::max<int>(Details, int(tabStates().indexOf(state)));
    else if (!state.isEmpty())
        selectTab(Details);
}

ScheduleDetailsPtr SummaryMediator::_details() const {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    return schedule ? schedule->details : nullptr;
}

// Three events call this, and those that come before the details leave the order unplaced, so a
// later one can still place it. onRemove() drops the order, which lets the next showing fetch
// again.
void SummaryMediator::_fetchDocuments() {
    // One order for each showing, or a document that fails would be tried without end.
    if (_documentOrder || !_details())
        return;
    _documentOrder = std::make_unique<QObject>();
    _fetcher.fetchAll(_scheduleModel.selectedSchedule(), _documentOrder.get(), DocumentFetcher::OnFailure::PassOver);
}
