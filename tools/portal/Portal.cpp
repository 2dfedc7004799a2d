/*
 * Runs the portal's HTTP server and takes each request from its arrival to its reply. The missing
 * handler reads a request and queues it for _receive, which picks a fault, has _answer produce the
 * response, records the request and lets _deliver send, delay, hold or lose the reply. Tests line
 * up faults, canned replies and hang-ups in scripts that these steps use up. The listener can be
 * replaced and restarted, while the office and the recorded requests outlive a stop.
 */
#include "portal/Portal.h"

#include "portal/Actions.h"
#include "portal/Contract.h"
#include "portal/Documents.h"
#include "portal/Exchange.h"
#include "portal/Fixtures.h"
#include "portal/Pages.h"
#include "portal/Paths.h"
#include "portal/RequestReader.h"
#include "portal/XmlReplies.h"

#include <QHttpServer>
#include <QSslServer>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTimer>

#include <algorithm>

namespace portal {

namespace {

using Kind = Request::Kind;

// Only the wanted side can be the wildcard; the action is the request's own.
bool matches(const QString& wanted, const QString& action) {
    return wanted == ANY_ACTION || wanted == action;
}

/// A bare look at the controller's address, to see whether it can be reached.
bool isProbe(const Request& request) {
    // A request that the reader has already refused is no probe, so it still gets numbered and
    // recorded.
    return request.kind == Kind::Page && request.query.isEmpty() && request.refusal.isEmpty();
}

/// What is said in place of the answer by a fault that prevents the action.
Response responseOf(Fault fault, const Request& request, const QString& baseUrl) {
    // With status 200 an error text would pass for the document itself.
    const int errorStatus = request.kind == Kind::Download ? 404 : 200;
    // Only faults with an answer of their own are listed. The others get an empty response, and it
    // is up to _receive and _deliver how they show.
    switch (fault) {
    case Fault::ErrorReply:
        return {.body = "error=1~error_message=The portal is closed for maintenance.", .status = errorStatus};
    case Fault::ErrorOccured:
        return {.body = "Error Occured. Please contact your administrator.", .status = errorStatus};
    case Fault::Http500:
        return {.body = "<h1>Internal Server Error</h1>", .status = 500};
    case Fault::Redirect:
        return {.status = 302, .location = (baseUrl + paths::WIFI_SIGN_IN).toUtf8()};
    case Fault::WifiPage:
        return publicPage(paths::WIFI_SIGN_IN);
    default:
        return {};
    }
}

/// Separators out of place, unclosed markup and bytes that are not UTF-8.
QByteArray garbage() {
    // The literal's length comes from its array, so the zero byte inside does not cut it short.
    return QByteArrayLiteral("\xff\xfe<pd><p>\0\x01!*!^!|&#;</../\xc3\x28\x80]]>").repeated(8);
}

/// The same text in another charset.
Response recoded(Response response, const QByteArray& charset) {
    QStringEncoder encoder(charset.constData());
    response.body = encoder.encode(QString::fromUtf8(response.body));
    // An old charset is dropped before the new one is named: "text/html; charset=utf-8" becomes
    // "text/html; charset=ISO-8859-1".
    response.contentType = response.contentType.split(';').first() + "; charset=" + charset;
    return response;
}

// The socket property that carries a connection's number from _watch to the handler that reads the
// request.
constexpr char CONNECTION_NUMBER[] = "portalConnectionNumber";

/// Hands each connection to `onConnection` before the HTTP server sees it.
template <class Server>
class Listener : public Server {
public:
    Listener(std::function<void(QTcpSocket*)> onConnection, QObject* parent)
        : Server(parent), _onConnection(std::move(onConnection)) {}

    // The HTTP server fetches its sockets through this virtual method, which makes it the place to
    // see each one first. The base class returns null when no connection is waiting.
    QTcpSocket* nextPendingConnection() override {
        QTcpSocket* socket = Server::nextPendingConnection();
        if (socket)
            _onConnection(socket);
        return socket;
    }

private:
    std::function<void(QTcpSocket*)> _onConnection;
};

} // namespace

Portal::Portal(QObject* parent) : QObject(parent), _http(new QHttpServer(this)), _office(demoOffice()) {
    // A listener must exist from here on, since stop, start and errorString use it unchecked.
    _listenWith(new Listener<QTcpServer>([this](QTcpSocket* socket) { _watch(socket); }, _http));
    // No routes are set, so every request ends up in this handler. The connection's number is read
    // before the responder moves into the exchange.
    _http->setMissingHandler([this](const QHttpServerRequest& http, QHttpServerResponder&& responder) {
        Request request = readRequest(http);
        request.connection = responder.socket()->property(CONNECTION_NUMBER).toInt();
        // Queued, since the server is still reading from a socket that a fault or a test may close.
        QMetaObject::invokeMethod(
            this,
            [this, request = std::move(request), exchange = Exchange(std::move(responder))] {
                _receive(request, exchange);
            },
            Qt::QueuedConnection);
    });
}

Portal::~Portal() {
    // Closes the connections while the members still exist; the HTTP server and its listener are
    // children and go later, in QObject's destructor.
    stop();
}

bool Portal::start(quint16 port) {
    stop();
    // With neither a port given nor one remembered this passes 0, and the system picks a free
    // port. The next start without a port then gets that same one again.
    if (!_listener->listen(QHostAddress::LocalHost, port != 0 ? port : _port))
        return false;
    // Binds once for each listener and only after it listens, as QHttpServer requires. A second
    // bind after a restart would hook up the same listener twice.
    if (!std::exchange(_bound, true))
        _http->bind(_listener);
    _port = _listener->serverPort();
    _office.baseUrl = QString("%1://127.0.0.1:%2/").arg(_scheme).arg(_port);
    return true;
}

void Portal::useTls(const QSslConfiguration& identity) {
    auto* listener = new Listener<QSslServer>([this](QTcpSocket* socket) { _watch(socket); }, _http);
    listener->setSslConfiguration(identity);
    _listenWith(listener);
    _scheme = "https";
}

// Forgetting the port and the binding makes the next start choose a port afresh and bind the new
// listener. Nothing listens until then.
void Portal::_listenWith(QTcpServer* listener) {
    if (_listener)
        stop();
    delete _listener;
    _listener = listener;
    _bound = false;
    _port = 0;
}

void Portal::_watch(QTcpSocket* socket) {
    // Otherwise the reply to a request on a kept connection waits for the client to acknowledge the last one, which
    // a client may put off for 40 ms.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setProperty(CONNECTION_NUMBER, ++_connectionCount);
    // Connected before the HTTP server connects its own slot, so this one runs first. It can thus
    // take the server's slot off the signal before any byte of the next request is read.
    connect(socket, &QTcpSocket::readyRead, this, [socket] {
        if (!socket->property(Exchange::CLOSE_BEFORE_NEXT).toBool())
            return;
        // Nobody is to read what came.
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->abort();
    });
}

void Portal::stop() {
    _listener->close();
    // Held replies belong to connections that are cut next, so a later release must not find them.
    _held.clear();
    // The search goes through all descendants, so it finds a socket whether it is a child of the
    // HTTP server or of the listener.
    for (QTcpSocket* socket : _http->findChildren<QTcpSocket*>())
        socket->abort();
}

QString Portal::errorString() const {
    return _listener->errorString();
}

bool Portal::wasPortHeld() const {
    return _listener->serverError() == QAbstractSocket::AddressInUseError;
}

// The result is a copy: what happens to the visit later shows only when it is asked for again.
Visit Portal::visit(const QString& name) const {
    const auto found = std::ranges::find(_office.visits, name, &Visit::name);
    if (found == _office.visits.end())
        qFatal("The portal has no visit named %s", qPrintable(name));
    return *found;
}

QStringList Portal::visitNames() const {
    QStringList names;
    for (const Visit& each : _office.visits)
        names << each.name;
    return names;
}

void Portal::changeVisit(const QString& name, const std::function<void(Visit&)>& change) {
    const auto found = std::ranges::find(_office.visits, name, &Visit::name);
    if (found == _office.visits.end())
        qFatal("The portal has no visit named %s", qPrintable(name));
    // The visit is changed in place, so the callback must not add or remove visits.
    change(*found);
}

void Portal::changeReps(const std::function<void(Rep&)>& change) {
    for (Rep& rep : _office.reps)
        change(rep);
}

void Portal::offerSignoffDates(const QString& name, bool offered) {
    const Visit chosen = visit(name);
    // Each visit holds a project of its own, so all visits with the same project id have to be
    // changed, not just the named one.
    for (Visit& each : _office.visits) {
        if (each.project.id == chosen.project.id) {
            for (Planogram& planogram : each.project.planograms)
                planogram.offersDates = offered;
        }
    }
}

Visit Portal::addVisit(const VisitSize& size) {
    // The serial only counts up, even after removeVisits, so ids are not used again.
    Visit visit = generateVisit(++_generatedVisits, size);
    // Without a team the visit would be neither on the schedule nor found for a request.
    visit.team = {demoRep().repControlId};
    _office.visits << visit;
    return visit;
}

void Portal::addVisits(int count, int days, const VisitSize& size) {
    for (int i = 0; i < count; ++i) {
        addVisit(size);
        // Whole-number division spreads the visits from day 0 to at most the day before `days`: 4
        // visits over 2 days fall on 0, 0, 1 and 1.
        _office.visits.last().day = i * days / count;
    }
}

QByteArray Portal::detailsOf(const Visit& visit) const {
    return detailsReply(_office, visit).toUtf8();
}

QByteArray Portal::documentBytes(const QString& fileName) const {
    return serveDocument(_office, fileName).body;
}

QList<Request> Portal::requests(const QString& action) const {
    QList<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const Request& request) { return matches(action, request.action); });
    return found;
}

QList<Request> Portal::accepted(const QString& action) const {
    QList<Request> found = requests(action);
    found.removeIf([](const Request& request) { return !request.accepted(); });
    return found;
}

Request Portal::last(const QString& action) const {
    const QList<Request> found = requests(action);
    return found.isEmpty() ? Request{.outcome = Outcome::Refused, .refusal = "No such request came."} : found.last();
}

void Portal::reply(const QString& action, const QByteArray& body, When when) {
    _cannedReplies.add(action, body, when);
}

void Portal::fail(const QString& action, Fault fault, When when) {
    _faults.add(action, fault, when);
}

void Portal::hangUpAfter(const QString& action, When when) {
    _hangUps.add(action, true, when);
}

void Portal::_setHeader(const QByteArray& name, const QByteArray& value) {
    if (value.isEmpty())
        _headers.remove(name);
    else
        _headers.insert(name, value);
}

// The cookie, the keep-alive header, the charset and the delay stay as set.
void Portal::behave() {
    _faults.clear();
    _cannedReplies.clear();
    _hangUps.clear();
}

void Portal::release(const QString& action) {
    _releaseIf([&](const HeldReply& held) { return matches(action, held.action); });
}

void Portal::release(const Request& request) {
    _releaseIf([&](const HeldReply& held) { return held.number == request.number; });
}

void Portal::_releaseIf(const std::function<bool(const HeldReply&)>& due) {
    // The list is taken out first, since replies that are not due are put back into _held during
    // the loop. They keep their order.
    for (const HeldReply& held : std::exchange(_held, {})) {
        if (due(held))
            held.send();
        else
            _held << held;
    }
}

void Portal::_receive(Request request, const Exchange& exchange) {
    // The call was queued, so the portal may have been stopped in the meantime.
    if (!_listener->isListening())
        return;
    if (isProbe(request)) {
        // A probe uses up no fault and no number, and it is neither recorded nor announced.
        exchange.send({});
        return;
    }

    // Numbers start at 1, which leaves 0 for the request that last() makes up when none came.
    request.number = ++_requestCount;
    // The public pages are spared, or a standing redirect would lead to itself.
    if (request.kind != Kind::Other)
        request.fault = _faults.take(request.action);

    Response response;
    if (request.fault && preventsAction(*request.fault)) {
        request.outcome = Outcome::Faulted;
        response = responseOf(*request.fault, request, baseUrl());
    } else {
        response = _answer(request);
        request.refusal = response.refusal;
        if (!request.refusal.isEmpty())
            request.outcome = Outcome::Refused;
    }
    // Garbage is not recoded, because decoding it as UTF-8 would replace its broken bytes.
    if (request.fault == Fault::Garbage)
        response.body = garbage();
    else if (!_charset.isEmpty() && response.contentType.startsWith("text/"))
        response = recoded(response, _charset);
    response.headers.insert(_headers);
    request.reply = response.body;

    // Recorded before the reply leaves and before the signal, so whoever reacts to either finds
    // the request in the list. The mark for closing must also be set before the delivery.
    _requests << request;
    if (request.kind != Kind::Other && _hangUps.take(request.action))
        exchange.closeBeforeNext();
    _deliver(request, response, exchange);
    emit requestReceived(request);
}

// The order decides who wins: a breach of the contract beats a canned reply, and a canned reply
// beats the real action. Downloads skip the contract check.
Response Portal::_answer(Request& request) {
    if (request.kind == Kind::Other)
        return publicPage(request.path);

    if (request.kind != Kind::Download) {
        const QString breach = request.refusal.isEmpty() ? breachOfContract(request) : request.refusal;
        if (!breach.isEmpty())
            return request.kind == Kind::Page ? refusalPage(breach) : Response::refused(breach);
    }
    // Taken only at this point, so a request that was refused above, or whose fault prevents the
    // action, leaves the canned reply for a later one.
    if (const auto body = _cannedReplies.take(request.action)) {
        request.outcome = Outcome::Canned;
        return {.body = *body};
    }

    if (request.kind == Kind::Download)
        return serveDocument(_office, request.fileName);
    return request.kind == Kind::Page ? repPage(_office, request) : act(_office, request);
}

void Portal::_deliver(const Request& request, const Response& response, const Exchange& exchange) {
    // Holds copies of the exchange and the response, since it may run long after this call has
    // returned.
    const auto send = [exchange, response] { exchange.send(response); };
    if (request.fault == Fault::DropBefore || request.fault == Fault::DropAfter)
        exchange.drop();
    else if (request.fault == Fault::CutOff)
        exchange.sendCutOff(response);
    else if (request.fault == Fault::Delay)
        QTimer::singleShot(_delay, this, send);
    else if (request.fault == Fault::Hold)
        _held << HeldReply{request.number, request.action, send};
    else if (request.fault != Fault::Silence)
        send();
}

} // namespace portal
