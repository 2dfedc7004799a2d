#pragma once

#include "framework/EventBus.h"
#include "vos/Forward.h"
#include "vos/SendLog.h"

class SelectedDocumentModel;

/// Brings training documents onto the device for every screen that wants them, one document at a time.
///
/// An order ends in one call of its handler, at once if there is nothing to fetch. When its `owner` is gone the order
/// is dropped; a document that is under way still arrives.
class DocumentFetcher : public QObject {
    Q_OBJECT
public:
    enum class OnFailure { PassOver, Stop };
    /// Told whether every document of the order is on the device.
    using Handler = std::function<void(bool complete)>;

    DocumentFetcher(EventBus& bus, SelectedDocumentModel& documents);

    /// Orders those of the visit's documents that are kept on the device. None is tried twice.
    void fetchAll(const SchedulePtr& schedule, QObject* owner, OnFailure onFailure, Handler done = {});
    /// Orders one that the rep is waiting for. It goes next, however often it has failed before.
    void fetch(const DocPtr& doc, QObject* owner, Handler done);
    /// Fetches the one that the rep has asked to open, from the screen at `from`, as `fetch` does. Whether it came
    /// waits in `sends()` for the screen that opens it, which may have been built again meanwhile.
    void request(const DocPtr& doc, Showing from);
    /// The last that the rep asked for.
    DocPtr requested() const { return _requested; }
    /// How much of it has come, from 0 to 1.
    double requestedProgress() const { return _requestedProgress; }
    SendLog& sends() { return _sends; }

    /// The document under way, if any.
    DocPtr current() const { return _current; }

    /// Drops every order without a word.
    void clearData();

signals:
    void currentChanged();

private:
    struct Order {
        QList<DocPtr> docs;
        QPointer<QObject> owner;
        OnFailure onFailure;
        Handler done;
        bool complete = true;
    };

    void _advance();
    void _concludeOrders();
    void _start(const DocPtr& doc);
    void _onDocument_changeHandler(const DocPtr& doc);
    void _onDocument_endHandler(const DocPtr& doc, bool stored);

    EventBus& _bus;
    SelectedDocumentModel& _documents;
    QList<Order> _orders;
    DocPtr _current;
    DocPtr _requested;
    double _requestedProgress = 0;
    SendLog _sends;
};
