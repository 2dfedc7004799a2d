/*
 * Merges the schedule lists, the filter and the download run into one list of rows. Model events,
 * steps of the run, keystrokes and mode changes mostly end in _refresh(), which takes the rows
 * from _contents(), has _describe() word them and emits changed(). In the other direction,
 * tapRow() opens a date, selects a visit and moves on, or marks it in queue mode. The marks live
 * on the visits themselves, and complete() collects them for the run.
 */
#include "views/general/mediators/ScheduleListMediator.h"

#include "models/SchedulesModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/PropertiesDatabase.h"
#include "views/general/mediators/ScheduleStatus.h"
#include "views/renderers/ScheduleRow.h"
#include "vos/Properties.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

/// None for a header.
SchedulePtr scheduleOf(const DatedRow& item) {
    // A row holds either a header text or a visit; get_if() gives null for the wrong kind where
    // get() would throw.
    const auto* schedule = std::get_if<SchedulePtr>(&item);
    return schedule ? *schedule : nullptr;
}

/// Runs over every visit at each keystroke, so it copies nothing and stops at the first match.
bool matches(const ScheduleVO& schedule, const QString& filter) {
    // Numbers are compared as text, so "12" finds store 4123. An empty filter matches every visit.
    const auto has = [&](QStringView text) { return text.contains(filter, Qt::CaseInsensitive); };
    return has(schedule.projectName) || has(schedule.storeCity) || has(schedule.projectStatus) ||
           has(schedule.storeName) || has(QString::number(schedule.projectId)) ||
           has(QString::number(schedule.storeNumber));
}

/// Read from the rows, since loading the nearby list moves the model's open date without opening it.
QString openedDateOf(const DatedList& list) {
    // Only an open date has visits below it, so its header is the first one directly followed by a
    // visit. In Monday, Tuesday, visit, Wednesday that is Tuesday. With all dates closed the
    // result is empty.
    const auto header = std::ranges::adjacent_find(
        list, [](const DatedRow& item, const DatedRow& next) { return !scheduleOf(item) && scheduleOf(next); });
    return header == list.end() ? QString() : DateGroups::dateOf(std::get<QString>(*header));
}

} // namespace

ScheduleListMediator::ScheduleListMediator(MediatorContext& context, SchedulesModel& schedulesModel,
                                           SelectedScheduleModel& scheduleModel, SelectedPlanogramModel& planogramModel,
                                           SelectedFormModel& formModel, DocumentFetcher& fetcher,
                                           PropertiesDatabase& properties, const Clock& clock)
    : ViewMediatorBase(context),
      _schedulesModel(schedulesModel),
      _scheduleModel(scheduleModel),
      _planogramModel(planogramModel),
      _formModel(formModel),
      _properties(properties),
      _clock(clock),
      _run(context.bus, scheduleModel, fetcher) {}

bool ScheduleListMediator::isBusy() const {
    // The queue is empty as soon as the last visit's details are in, so this turns false while
    // that visit's documents are still coming. canQueue() waits for those too.
    return _schedulesModel.loading() || _schedulesModel.localListLoading() || !_run.queue().isEmpty();
}

bool ScheduleListMediator::canMassApprove() const {
    const SchedulesModel::Schedules& list = _schedulesModel.list();
    // Looks at the whole list, whatever the filter or the nearby list shows. Without a list there
    // is nothing to approve.
    return !_queueMode && list && std::ranges::any_of(*list, [](const SchedulePtr& schedule) {
        return ScheduleStatus::isReadyForSignoff(*schedule);
    });
}

bool ScheduleListMediator::isListMissing() const {
    // A list that has arrived with no visits in it is not missing; only one that is not there at
    // all is.
    return !(_isLocal ? _schedulesModel.localList() : _schedulesModel.list());
}

void ScheduleListMediator::filter(const QString& text) {
    _filterValue = text;
    _refresh();
}

void ScheduleListMediator::tapRow(int row) {
    const DatedRow* item = _rows->at(row);
    if (!item)
        return;

    const SchedulePtr schedule = scheduleOf(*item);
    if (!schedule) {
        // The header is copied because opening a date may rebuild the rows that item points into.
        _openDate(QString(std::get<QString>(*item)));
    } else if (!_queueMode) {
        // Must come before the move: the rescheduling view gets no visit passed to it.
        _select(schedule);
        if (schedule->isUnconfirmed())
            stateModel.moveToView(ViewTitles::RESCHEDULE_PART_ONE_VIEW);
        else
            stateModel.moveToView(ViewTitles::SUMMARY_VIEW, schedule);
    } else if (!schedule->availableOffline) {
        // One row changes, so the list is not rebuilt. changed() is still needed for the count of
        // marked visits.
        schedule->queuedForLoading = !schedule->queuedForLoading;
        _rows->refresh(row);
        emit changed();
    }
}

void ScheduleListMediator::upload(int row) {
    const DatedRow* item = _rows->at(row);
    const SchedulePtr schedule = item ? scheduleOf(*item) : nullptr;
    // The row is only an index from QML, so the visit's state is checked again here.
    if (!schedule || !ScheduleStatus::isReadyForUpload(*schedule))
        return;

    // Selected first, since the local load works on the selected visit.
    _select(schedule);
    if (!schedule->loaded)
        _scheduleModel.localLoadSelectedSchedule();
    stateModel.moveToView(ViewTitles::UPLOADING_VIEW, schedule);
}

void ScheduleListMediator::reload() {
    _scheduleModel.setSelectedSchedule(nullptr);
    _schedulesModel.getList();
}

void ScheduleListMediator::showNearby() {
    // Set before the request, so that a refresh during loading already shows the nearby list.
    _isLocal = true;
    _schedulesModel.getLocalList();
}

void ScheduleListMediator::showAll() {
    _isLocal = false;
    // Nothing is requested from the model here, so no event would bring the refresh.
    _refresh();
}

void ScheduleListMediator::toggleQueueMode() {
    if (!canQueue())
        return;
    _queueMode = !_queueMode;
    // Every row is worded differently in the two modes. Leaving the mode this way clears no marks.
    _refresh();
}

void ScheduleListMediator::complete() {
    if (!canQueue())
        return;
    _queueMode = false;
    _errorText.clear();
    // _marked() reads the rows, so it must be evaluated before the run starts and the rows become
    // its queue. With nothing marked, the run merely emits changed(), which also brings the
    // cleared error text to the view.
    _run.start(_marked());
}

void ScheduleListMediator::massApprove() {
    stateModel.moveToView(ViewTitles::SIGNOFF_STORES_VIEW);
}

void ScheduleListMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::MAIN_MENU_VIEW);
}

void ScheduleListMediator::onRegister() {
    ViewMediatorBase::onRegister();
    using Event = ModelUpdateEvent;
    // Loading changes more than the busy flag: the visits' statuses and icons depend on it too.
    for (const auto type : {Event::SCHEDULE_LIST_LOADING_CHANGE, Event::LOCAL_SCHEDULE_LIST_LOADING_CHANGE,
                            Event::SELECTED_SCHEDULE_LOADING_CHANGE})
        listen(type, &ScheduleListMediator::_refresh);
    for (const auto type : {Event::SCHEDULE_LIST_CHANGE, Event::LOCAL_SCHEDULE_LIST_CHANGE})
        listen(type, &ScheduleListMediator::_refresh);
    for (const auto type : {Event::SCHEDULE_LIST_LOADING_COMPLETE, Event::LOCAL_SCHEDULE_LIST_LOADING_COMPLETE})
        listen(type, [this] { _errorText.clear(); });
    for (const auto type : {Event::SCHEDULE_LIST_LOADING_FAILED, Event::LOCAL_SCHEDULE_LIST_LOADING_FAILED})
        listen(type, &ScheduleListMediator::_setErrorText);
}

void ScheduleListMediator::setViewOnce() {
    connect(&_run, &ScheduleDownloadRun::changed, this, &ScheduleListMediator::_refresh);
    connect(&_run, &ScheduleDownloadRun::failed, this, &ScheduleListMediator::_setErrorText);
    // Progress comes often, so only the row of the visit being fetched is refreshed.
    connect(&_run, &ScheduleDownloadRun::progressed, this,
            [this] { _rows->refresh(int(_rows->items().indexOf(DatedRow(_run.fetching())))); });

    // A list that is already there or on its way is not requested a second time.
    if (!_schedulesModel.list() && !_schedulesModel.loading())
        _schedulesModel.getList();
}

void ScheduleListMediator::_refresh() {
    // Date and open header are settled before setItems(), because the rows are worded with both.
    _today = _clock.now().date();
    _openedDate = openedDateOf(_schedulesModel.datedList());
    _rows->setItems(_contents());
    emit changed();
}

DatedList ScheduleListMediator::_contents() const {
    // During a run the list shows just the run. While A's documents are fetched with B and C
    // queued, the rows are A, B, C; A has left the queue by then and is put back in front.
    if (!_run.queue().isEmpty()) {
        DatedList queued(_run.queue().begin(), _run.queue().end());
        if (_run.fetching())
            queued.prepend(_run.fetching());
        return queued;
    }
    if (!_showsEveryDate())
        return _schedulesModel.datedList();

    DatedList list = _isLocal ? _schedulesModel.localUnfilteredDataList() : _schedulesModel.unfilteredDatedList();
    // Only visits are removed, so a header stays even when none of its visits match.
    list.removeIf([this](const DatedRow& item) {
        const SchedulePtr schedule = scheduleOf(item);
        return schedule && !matches(*schedule, _filterValue);
    });
    return list;
}

ListRow ScheduleListMediator::_describe(const DatedRow& item) const {
    const SchedulePtr schedule = scheduleOf(item);
    if (!schedule)
        return _describeHeader(std::get<QString>(item));

    // In queue mode the status tells whether the visit is marked, in place of how soon it is due.
    const ScheduleStatus status =
        _queueMode ? ScheduleStatus::inQueueMode(*schedule) : ScheduleStatus::of(*schedule, _today);
    ListRow row = scheduleRow(*schedule);
    row.decorator = status.icon;
    row.status = status.text;
    row.progress = _run.progressOf(schedule);
    // A tap in queue mode marks the visit instead of opening it, so the row goes without its icon.
    if (_queueMode || _scheduleModel.loading())
        row.icon.clear();
    if (ScheduleStatus::isReadyForUpload(*schedule))
        row.decoratorAction = "Upload";
    return row;
}

ListRow ScheduleListMediator::_describeHeader(const QString& header) const {
    const QString date = DateGroups::dateOf(header);
    // With no date open, _openedDate is empty, and so is the date of an undated header. Without
    // the check for empty, that header would pass for the open one.
    const bool isOpen = _showsEveryDate() || (!date.isEmpty() && date == _openedDate);
    return {.key = "date " + date,
            .label = date.isEmpty() ? "No date" + header : header,
            .icon = isOpen ? "arrowDown" : "arrowRight",
            .status = isOpen ? "Open" : "Closed",
            .separator = true,
            .ownWords = true};
}

ScheduleList ScheduleListMediator::_marked() const {
    ScheduleList marked;
    for (const DatedRow& item : _rows->items()) {
        const SchedulePtr schedule = scheduleOf(item);
        // The visit may have been downloaded since it was marked, and is then not fetched again.
        if (schedule && schedule->queuedForLoading && !schedule->availableOffline)
            marked << schedule;
    }
    return marked;
}

void ScheduleListMediator::_openDate(const QString& header) {
    _schedulesModel.updateDatedListWithDate(header);
    // The row is looked up later, once the new rows are in place. When every date is open nothing
    // unfolds, so there is nothing to announce.
    if (!_showsEveryDate())
        callLater([this, header] { emit dateOpened(int(_rows->items().indexOf(DatedRow(header)))); });
}

void ScheduleListMediator::_select(const SchedulePtr& schedule) {
    // Should this not be stored, the summary merely opens on the tab that it last showed.
    std::ignore = _properties.write(Properties::SUMMARY_VIEW_STATE, QString(""));
    _scheduleModel.setSelectedSchedule(schedule);
    // A planogram or form selected earlier belongs to another visit and must not carry over to
    // this one.
    _planogramModel.setSelectedPlanogram(nullptr);
    _formModel.setSelectedForm(nullptr);
}

void ScheduleListMediator::_setErrorText(const QString& text) {
    _errorText = text;
    emit changed();
}
