#pragma once

#include "portal/Generator.h"
#include "portal/Office.h"
#include "portal/Request.h"
#include "portal/Response.h"
#include "portal/Script.h"

#include <QObject>

#include <chrono>
#include <functional>

class QHttpServer;
class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

namespace portal {

class Exchange;

/// A stand-in for the portal, on the loopback interface and on the event loop of the thread that made it.
class Portal : public QObject {
    Q_OBJECT

public:
    explicit Portal(QObject* parent = nullptr);
    ~Portal() override;

    /// Without a port it listens where it listened before, or on a free one the first time.
    [[nodiscard]] bool start(quint16 port = 0);
    /// Cuts every connection and refuses new ones. What the portal remembers stays.
    void stop();
    /// Speaks https with this certificate and key from the next start on, on a port of its own.
    void useTls(const QSslConfiguration& identity);
    [[nodiscard]] QString errorString() const;
    /// Whether the last start failed because something else listens on the port.
    [[nodiscard]] bool wasPortHeld() const;
    /// The server's root address, ending in "/".
    [[nodiscard]] QString baseUrl() const { return _office.baseUrl; }

    // What the portal knows.

    /// Visits are dated from this day; by default the system's.
    void setToday(QDate today) { _office.fixedToday = today; }
    /// Labels the dates on offer for a reschedule in this QDate format from now on.
    void setRescheduleDateLabel(const QString& format) { _office.rescheduleDateLabel = format; }
    void setAppVersion(const QString& version) { _office.appVersion = version; }
    /// Announces another place for the current app, whatever it is.
    void setAppDownload(const QString& address) { _office.appDownload = address; }

    [[nodiscard]] Rep demoRep() const { return _office.reps.at(0); }
    /// Has accepted the terms, and has a password that only survives correct encoding.
    [[nodiscard]] Rep secondRep() const { return _office.reps.at(1); }
    /// The present state of the visit with that name in the README. An unknown name ends the run.
    [[nodiscard]] Visit visit(const QString& name) const;
    [[nodiscard]] QStringList visitNames() const;

    /// Changes what the portal holds for the named visit, its store and its project included, from the next reply on.
    void changeVisit(const QString& name, const std::function<void(Visit&)>& change);
    /// Changes every rep, those who sign in and those who only appear in teams.
    void changeReps(const std::function<void(Rep&)>& change);
    /// Has every planogram of the named visit's project offer signoff dates, or none.
    void offerSignoffDates(const QString& name, bool offered);

    /// Gives the demo rep one more visit today.
    Visit addVisit(const VisitSize& size = {});
    /// Gives the demo rep `count` more visits, spread evenly over `days` days from today.
    void addVisits(int count, int days = 1, const VisitSize& size = {});
    void removeVisits() { _office.visits.clear(); }

    /// Replies as they would be sent, for work that needs no network.
    [[nodiscard]] QByteArray detailsOf(const Visit& visit) const;
    [[nodiscard]] QByteArray documentBytes(const QString& fileName) const;

    // What it has received, oldest first.

    [[nodiscard]] QList<Request> requests(const QString& action = ANY_ACTION) const;
    [[nodiscard]] QList<Request> accepted(const QString& action = ANY_ACTION) const;
    /// A request numbered 0, without pairs, when there was none.
    [[nodiscard]] Request last(const QString& action = ANY_ACTION) const;
    void clearRequests() { _requests.clear(); }

    // How it misbehaves. `action` is an action, a page key, DOWNLOAD or ANY_ACTION.

    /// Answers well-formed requests with `body`, whichever rep or visit they name, instead of acting on them.
    void reply(const QString& action, const QByteArray& body, When when = When::once());
    void fail(const QString& action, Fault fault, When when = When::once());
    /// Answers `action` as ever, and then closes that connection as the next request on it begins to arrive, as a
    /// server does whose wait for another request runs out just then. That next request is not even read.
    void hangUpAfter(const QString& action, When when = When::once());
    /// Forgets the faults and canned replies that are lined up. Held replies stay held.
    void behave();
    /// Sets this cookie with every reply from now on, as a web server that keeps sessions does. Empty sets none.
    void setCookie(const QByteArray& cookie) { _setHeader("Set-Cookie", cookie); }
    /// Says with every reply from now on how long it keeps a connection open without a request. Zero says nothing.
    void setKeepAlive(int seconds) {
        _setHeader("Keep-Alive", seconds > 0 ? "timeout=" + QByteArray::number(seconds) : "");
    }
    /// Writes its text replies in this charset from now on, and names it in their Content-Type, as a proxy that
    /// recodes them might. Empty goes back to UTF-8.
    void setCharset(const QByteArray& charset) { _charset = charset; }
    /// How long Fault::Delay lasts.
    void setDelay(std::chrono::milliseconds delay) { _delay = delay; }

    /// Short for Fault::Hold: the request is acted on at once, and its reply waits for release().
    void hold(const QString& action, When when = When::once()) { fail(action, Fault::Hold, when); }
    [[nodiscard]] qsizetype heldCount() const { return _held.size(); }
    void release(const QString& action = ANY_ACTION);
    void release(const Request& request);

signals:
    /// The request is on record by now, and its reply is on its way, held or lost.
    void requestReceived(const portal::Request& request);

private:
    struct HeldReply {
        int number;
        QString action;
        std::function<void()> send;
    };

    void _listenWith(QTcpServer* listener);
    void _watch(QTcpSocket* socket);
    void _receive(Request request, const Exchange& exchange);
    [[nodiscard]] Response _answer(Request& request);
    void _deliver(const Request& request, const Response& response, const Exchange& exchange);
    void _releaseIf(const std::function<bool(const HeldReply&)>& due);
    void _setHeader(const QByteArray& name, const QByteArray& value);

    QHttpServer* _http;
    QTcpServer* _listener = nullptr;
    bool _bound = false;
    quint16 _port = 0;
    QString _scheme = "http";
    int _connectionCount = 0;

    Office _office;
    int _generatedVisits = 0;
    QList<Request> _requests;
    int _requestCount = 0;

    Script<Fault> _faults;
    Script<QByteArray> _cannedReplies;
    Script<bool> _hangUps;
    std::chrono::milliseconds _delay{3000};
    QMap<QByteArray, QByteArray> _headers;
    QByteArray _charset;
    QList<HeldReply> _held;
};

} // namespace portal
