/*
 * Works through a queue of orders one document at a time. Each pass first ends the orders with
 * nothing left to fetch, then starts the first document of the first order if none is under way.
 * The answers come back over the bus: a change brings the address and leads on to the download,
 * and an end strikes the document from all orders and starts the next pass. Events for a document
 * other than `_current` move nothing on.
 */
#include "models/DocumentFetcher.h"

#include "events/ModelUpdateEvent.h"
#include "models/SelectedDocumentModel.h"
#include "vos/DocVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

DocumentFetcher::DocumentFetcher(EventBus& bus, SelectedDocumentModel& documents) : _bus(bus), _documents(documents) {
    bus.listen(ModelUpdateEvent::SELECTED_DOCUMENT_CHANGE, this, &DocumentFetcher::_onDocument_changeHandler);
    bus.listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_COMPLETE, this,
               [this](const DocPtr& doc) { _onDocument_endHandler(doc, true); });
    bus.listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_ERROR, this,
               [this](const DocPtr& doc) { _onDocument_endHandler(doc, false); });
    bus.listen(ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE, this,
               [this](const DocumentDownloadProgress& step) {
                   // The total must be above zero, as it is divided by: 512 of 2048 gives 0.25.
                   if (step.doc == _requested && step.total > 0)
                       _requestedProgress = double(step.loaded) / double(step.total);
               });
}

void DocumentFetcher::fetchAll(const SchedulePtr& schedule, QObject* owner, OnFailure onFailure, Handler done) {
    QList<DocPtr> docs = schedule && schedule->details ? schedule->details->trainingDocs : QList<DocPtr>();
    // An order left empty here, as without a schedule, ends in `_advance` with `true`.
    docs.removeIf([](const DocPtr& doc) { return !doc->isDownloadType(); });
    _orders.append({docs, owner, onFailure, std::move(done)});
    _advance();
}

void DocumentFetcher::fetch(const DocPtr& doc, QObject* owner, Handler done) {
    // Goes ahead of the waiting orders, but does not break off a document already under way.
    _orders.prepend({{doc}, owner, OnFailure::Stop, std::move(done)});
    _advance();
}

void DocumentFetcher::request(const DocPtr& doc, Showing from) {
    _requested = doc;
    _requestedProgress = 0;
    _sends.sent(SendStep::Document, from);
    _bus.dispatch(ModelUpdateEvent::SEND_CHANGE, SendStep::Document);
    fetch(doc, this, [this, doc](bool stored) {
        // A later request has taken this one's place, and the verdict must be for that one.
        if (doc != _requested)
            return;
        _sends.settle(SendStep::Document, stored ? SendVerdict::Taken : SendVerdict::Refused);
        _bus.dispatch(ModelUpdateEvent::SEND_CHANGE, SendStep::Document);
    });
}

void DocumentFetcher::clearData() {
    _orders.clear();
    _current = nullptr;
    _requested = nullptr;
    _sends.clear();
}

void DocumentFetcher::_advance() {
    // Leaves no order without documents, which `first()` below relies on. A handler called in it
    // may already have started one, hence the check of `_current` after it.
    _concludeOrders();
    if (!_current && !_orders.isEmpty())
        _start(_orders.first().docs.first());
}

void DocumentFetcher::_concludeOrders() {
    // A handler may place the next order, so the list is looked at afresh after each.
    while (true) {
        _orders.removeIf([](const Order& order) { return !order.owner; });
        for (Order& order : _orders)
            order.docs.removeIf([this](const DocPtr& doc) { return _documents.isDocLoaded(doc); });

        const auto ended = std::ranges::find_if(_orders, [](const Order& order) { return order.docs.isEmpty(); });
        if (ended == _orders.end())
            return;
        // Taken off the list before its handler runs, as the handler may change the list.
        const Order order = _orders.takeAt(ended - _orders.begin());
        if (order.done)
            order.done(order.complete);
    }
}

void DocumentFetcher::_start(const DocPtr& doc) {
    // Set before the model is called, as the handlers go by it.
    _current = doc;
    _documents.setSelectedDoc(_current);
    if (_current->downloadUrl.isEmpty())
        _documents.loadSelectedDoc();
    else
        _documents.downloadSelectedDoc();
    emit currentChanged();
}

void DocumentFetcher::_onDocument_changeHandler(const DocPtr& doc) {
    if (doc != _current)
        return;
    // Still no address after the load counts as a failure, or the queue would wait on this
    // document.
    if (doc->downloadUrl.isEmpty()) {
        _onDocument_endHandler(doc, false);
        return;
    }
    _documents.setSelectedDoc(doc);
    _documents.downloadSelectedDoc();
}

void DocumentFetcher::_onDocument_endHandler(const DocPtr& doc, bool stored) {
    if (doc != _current)
        return;
    // It may have been the address that was wrong, so a later try asks for it again.
    if (!stored)
        doc->downloadUrl.clear();

    // One result serves all orders that want the document. Should d1 fail, a `PassOver` order of
    // d1 and d2 goes on with d2, while a `Stop` order of d1 and d3 is emptied; both end with
    // `false`.
    for (Order& order : _orders) {
        if (order.docs.removeAll(doc) == 0 || stored)
            continue;
        order.complete = false;
        if (order.onFailure == OnFailure::Stop)
            order.docs.clear();
    }

    _current = nullptr;
    _advance();
    // When another document follows, `_start` has already told of the change.
    if (!_current)
        emit currentChanged();
}
