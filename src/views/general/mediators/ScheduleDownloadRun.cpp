/*
 * Works through a queue of visits by reacting to events, without waiting anywhere. _loadNext()
 * asks the model for the head's details, the details handler takes the visit off the queue and
 * starts its documents, and their completion calls _loadNext() again. A failure is noted and
 * reported, and the run goes on with the next visit.
 */
#include "views/general/mediators/ScheduleDownloadRun.h"

#include "models/DocumentFetcher.h"
#include "models/SelectedScheduleModel.h"
#include "views/components/PortalText.h"
#include "vos/ScheduleVO.h"

ScheduleDownloadRun::ScheduleDownloadRun(EventBus& bus, SelectedScheduleModel& scheduleModel, DocumentFetcher& fetcher)
    : _bus(bus), _scheduleModel(scheduleModel), _fetcher(fetcher) {
    bus.listen(ModelUpdateEvent::SCHEDULE_DETAILS_LOAD_END, this, &ScheduleDownloadRun::_onDetails_endHandler);
    bus.listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE, this,
               &ScheduleDownloadRun::_onDocument_progressHandler);
}

void ScheduleDownloadRun::start(const ScheduleList& schedules) {
    // The list is copied, and both failure records are reset, so a report covers one run only.
    _queueList = schedules;
    _failures.clear();
    _lacksDocuments = false;
    _loadNext();
}

void ScheduleDownloadRun::stop() {
    // Listening ends first, so that details still on their way cannot start the next visit. With
    // the queue empty, a late document callback finds nothing to load either.
    _bus.unlistenAll(this);
    _queueList.clear();
}

void ScheduleDownloadRun::_loadNext() {
    // The head stays in the queue until its details have ended, which keeps isRunning() true
    // meanwhile. With an empty queue only changed() is emitted, which tells listeners of the end.
    if (!_queueList.isEmpty()) {
        _scheduleModel.setSelectedSchedule(_queueList.first());
        _scheduleModel.loadSelectedSchedule();
    }
    emit changed();
}

void ScheduleDownloadRun::_reportFailures() {
    QStringList lines;
    if (!_failures.isEmpty()) {
        // A lost connection fails every visit alike, so one reason stands for all.
        const DetailsLoadEnd& last = _failures.last();
        const QString what = _failures.size() == 1 ? PortalText::shown(last.schedule->projectName) + " at " +
                                                         PortalText::shown(last.schedule->storeName)
                                                   : QString("%1 visits").arg(_failures.size());
        // Three failures, the last with the error "No connection.", give "3 visits could not be
        // downloaded. No connection." Without an error text, trimmed() drops the space left at the
        // end.
        lines << (what + " could not be downloaded. " + last.error).trimmed();
    }
    if (_lacksDocuments)
        lines << "Some training documents could not be downloaded.";
    // Each report is complete, so a listener can replace the text it shows instead of adding to
    // it.
    emit failed(lines.join('\n'));
}

void ScheduleDownloadRun::_onDetails_endHandler(const DetailsLoadEnd& end) {
    const SchedulePtr schedule = end.schedule;
    // Tells a visit of this run from one loaded elsewhere. The latter also gets its documents, but
    // its failures are not reported here.
    const bool wasQueued = _queueList.removeAll(schedule) > 0;

    // A reply may bring neither details nor a reason.
    if (!end.error.isEmpty() || !schedule->availableOffline) {
        if (wasQueued) {
            _failures << end;
            _reportFailures();
        }
        _loadNext();
        return;
    }

    _fetching = schedule;
    _progress = 0;
    // Both values are captured by copy: the visit has already left the queue when the callback
    // comes, so it could not be found there again.
    _fetcher.fetchAll(schedule, this, DocumentFetcher::OnFailure::Stop, [this, schedule, wasQueued](bool complete) {
        _onDocuments_endHandler(schedule, wasQueued && !complete);
    });
    emit changed();
}

void ScheduleDownloadRun::_onDocuments_endHandler(const SchedulePtr& schedule, bool failed) {
    // Another visit's documents may have been started in the meantime, and its mark must stay.
    if (_fetching == schedule)
        _fetching = nullptr;
    if (failed) {
        _lacksDocuments = true;
        _reportFailures();
    }
    _loadNext();
}

void ScheduleDownloadRun::_onDocument_progressHandler(const DocumentDownloadProgress& progress) {
    // A total of 0 gives 0 instead of a division by zero. The casts keep the fraction: 512 of 2048
    // bytes is 0.25, where whole numbers would give 0.
    _progress = progress.total > 0 ? double(progress.loaded) / double(progress.total) : 0;
    emit progressed();
}
