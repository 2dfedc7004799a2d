/*
 * Gives QML one row list and a set of flags about it, which all share changed(). Two things shape
 * the rows separately: _isLocal and _filterValue choose the visits, while _queueMode decides
 * whether a tap opens or marks them. _today and _openedDate are snapshots taken at each
 * _refresh(), so all rows are judged by the same date. The download run is owned by value and
 * cannot outlast the mediator.
 */
#pragma once

#include "models/schedules/DatedList.h"
#include "views/general/mediators/ScheduleDownloadRun.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/LazyRowList.h"

class PropertiesDatabase;
class SchedulesModel;
class SelectedFormModel;
class SelectedPlanogramModel;

/// The rep's visits under their dates: all of them or those nearby, to be filtered, downloaded and opened.
class ScheduleListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool nearby MEMBER _isLocal NOTIFY changed)
    Q_PROPERTY(bool queueMode MEMBER _queueMode NOTIFY changed)
    Q_PROPERTY(bool canQueue READ canQueue NOTIFY changed)
    Q_PROPERTY(int markedCount READ markedCount NOTIFY changed)
    Q_PROPERTY(bool canMassApprove READ canMassApprove NOTIFY changed)
    Q_PROPERTY(bool listMissing READ isListMissing NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    ScheduleListMediator(MediatorContext& context, SchedulesModel& schedulesModel, SelectedScheduleModel& scheduleModel,
                         SelectedPlanogramModel& planogramModel, SelectedFormModel& formModel, DocumentFetcher& fetcher,
                         PropertiesDatabase& properties, const Clock& clock);

    RowModel* rows() const { return _rows; }
    bool isBusy() const;
    // Counted from the rows at each read, so there is no counter to keep in step. If three visits
    // are marked and the filter hides one, this gives 2.
    int markedCount() const { return int(_marked().size()); }
    /// Visits are marked and downloaded only while no download run is under way.
    bool canQueue() const { return !_run.isRunning(); }
    bool canMassApprove() const;
    bool isListMissing() const;

    Q_INVOKABLE void filter(const QString& text);
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void upload(int row);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void showNearby();
    Q_INVOKABLE void showAll();
    Q_INVOKABLE void toggleQueueMode();
    /// Downloads the marked visits among those that are shown.
    Q_INVOKABLE void complete();
    Q_INVOKABLE void massApprove();
    void onHomeButton_clickHandler() override;

signals:
    /// The header in this row is now followed by its visits.
    void dateOpened(int row);

protected:
    void onRegister() override;
    // The run also stops listening for good, so a mediator that has been removed cannot start
    // downloads again.
    void onRemove() override { _run.stop(); }
    void setViewOnce() override;
    // Statuses depend on the date and on work done in other views, so the rows are rebuilt when
    // this one is shown.
    void setView() override { _refresh(); }

private:
    void _refresh();
    DatedList _contents() const;
    // Nearby visits and search results may lie under several dates, so no date is folded then.
    // Otherwise one date at most is open.
    bool _showsEveryDate() const { return _isLocal || !_filterValue.isEmpty(); }
    ListRow _describe(const DatedRow& item) const;
    ListRow _describeHeader(const QString& header) const;
    ScheduleList _marked() const;

    void _openDate(const QString& header);
    void _select(const SchedulePtr& schedule);
    void _setErrorText(const QString& text);

    // The models, the database and the clock are borrowed and must outlive the mediator.
    SchedulesModel& _schedulesModel;
    SelectedScheduleModel& _scheduleModel;
    SelectedPlanogramModel& _planogramModel;
    SelectedFormModel& _formModel;
    PropertiesDatabase& _properties;
    const Clock& _clock;
    ScheduleDownloadRun _run;
    // The function reads _run, _today and the mode at the moment it words a row, so a change in
    // them shows only after a refresh.
    LazyRowList<DatedRow>* _rows =
        new LazyRowList<DatedRow>(this, [this](const DatedRow& item) { return _describe(item); });
    // Invalid until the first _refresh().
    QDate _today;
    // Empty when no date is open.
    QString _openedDate;
    // Empty means no filter, which also lets the dates fold again.
    QString _filterValue;
    QString _errorText;
    bool _isLocal = false;
    // Turned off by complete() when the run begins.
    bool _queueMode = false;
};
