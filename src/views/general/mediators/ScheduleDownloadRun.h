#pragma once

#include "events/ModelUpdateEvent.h"
#include "framework/EventBus.h"

class DocumentFetcher;
class SelectedScheduleModel;

/// Makes visits available offline one after the other: the details of each, then its training documents.
///
/// A visit whose details arrive outside a run has its documents fetched too.
class ScheduleDownloadRun : public QObject {
    Q_OBJECT
public:
    ScheduleDownloadRun(EventBus& bus, SelectedScheduleModel& scheduleModel, DocumentFetcher& fetcher);

    /// Only once no run is under way: the visit being loaded has lost its mark by then, and would lose its place in the
    /// queue and the report of its failure.
    void start(const ScheduleList& schedules);
    /// For good. The request under way still completes in the model.
    void stop();

    /// Until the last visit's documents have come, those of a visit loaded outside a run too.
    bool isRunning() const { return !_queueList.isEmpty() || _fetching; }
    /// The visits whose details are still to come, head first.
    const ScheduleList& queue() const { return _queueList; }
    /// The visit whose documents are being fetched, if any.
    SchedulePtr fetching() const { return _fetching; }
    /// How much of the visit's document under way has arrived, from 0 to 1.
    double progressOf(const SchedulePtr& schedule) const { return schedule == _fetching ? _progress : 0; }

signals:
    void changed();
    void progressed();
    /// Tells of everything that has gone wrong since the start.
    void failed(const QString& text);

private:
    void _loadNext();
    void _reportFailures();
    void _onDetails_endHandler(const DetailsLoadEnd& end);
    void _onDocuments_endHandler(const SchedulePtr& schedule, bool failed);
    void _onDocument_progressHandler(const DocumentDownloadProgress& progress);

    EventBus& _bus;
    SelectedScheduleModel& _scheduleModel;
    DocumentFetcher& _fetcher;
    ScheduleList _queueList;
    SchedulePtr _fetching;
    double _progress = 0;
    QList<DetailsLoadEnd> _failures;
    bool _lacksDocuments = false;
};
