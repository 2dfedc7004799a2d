/*
 * Each accepted client gets a second socket to the real server and two pipes, one for each way. A
 * pipe cuts what it reads into pieces, stamps each with the moment when the link would have
 * delivered it, and lets one timer write them out in order. The relay, its sockets and its pipes
 * live on the link's thread, so their state needs no locks. The constructor waits for the port,
 * and the destructor for the end of the thread.
 */
#include "bench/Link.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>

using Clock = std::chrono::steady_clock;

namespace {

/// Bytes are handed on in pieces this small, so that a big read does not arrive as one late block.
constexpr qsizetype PIECE = 4096;

/// One way of one connection: what is read from `from` is written to `to` when the link would have delivered it.
class Pipe : public QObject {
public:
    // `free` is when the link can first carry a byte, so a moment in the future holds back
    // whatever is read before it.
    Pipe(QTcpSocket* from, QTcpSocket* to, std::chrono::milliseconds delay, double bitsPerSecond,
         Clock::time_point free)
        : QObject(from), _from(from), _to(to), _delay(delay), _bitsPerSecond(bitsPerSecond), _free(free) {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setSingleShot(true);
        connect(&_timer, &QTimer::timeout, this, &Pipe::_deliverDue);
        connect(from, &QTcpSocket::readyRead, this, &Pipe::_take);
        // The last bytes may still be unread when the socket closes, so they are taken before the
        // closing is marked. It then waits until the queue is empty.
        connect(from, &QTcpSocket::disconnected, this, [this] {
            _take();
            _closing = true;
            _schedule();
        });
    }

    /// Starts passing on what has come before the other end was there to take it.
    void start() { _take(); }

private:
    struct Piece {
        Clock::time_point due;
        QByteArray bytes;
    };

    void _take() {
        // Bytes that arrive before the other end is connected stay in the socket's own buffer, and
        // start() fetches them later.
        if (!_from->isOpen() || !_to || _to->state() != QAbstractSocket::ConnectedState)
            return;
        const QByteArray bytes = _from->readAll();
        for (qsizetype at = 0; at < bytes.size(); at += PIECE) {
            const QByteArray piece = bytes.mid(at, PIECE);
            const auto serialising = std::chrono::duration<double>(double(piece.size()) * 8 / _bitsPerSecond);
            // A piece starts when the one before it has left, or now if the link is idle. At 8
            // Mbit/s, 4096 bytes take 32768 / 8e6 s, about 4.1 ms, so with a delay of 50 ms the
            // piece is due 54.1 ms after its start. The delay is left out of `_free`, so pieces
            // overlap in flight and the delay does not lower the rate.
            _free = std::max(_free, Clock::now()) + std::chrono::duration_cast<Clock::duration>(serialising);
            _pieces.push_back({_free + _delay, piece});
        }
        _schedule();
    }

    void _deliverDue() {
        while (!_pieces.empty() && _pieces.front().due <= Clock::now()) {
            if (_to)
                _to->write(_pieces.front().bytes);
            _pieces.pop_front();
        }
        _schedule();
    }

    void _schedule() {
        if (!_pieces.empty()) {
            // Rounded up, since a timer that fired a fraction of a millisecond early would find
            // nothing due.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(_pieces.front().due - Clock::now());
            _timer.start(std::max(wait, std::chrono::milliseconds(0)));
        } else if (_closing && _to) {
            // The closing travels as late as the bytes.
            QTimer::singleShot(_delay, _to.data(), [to = _to.data()] { to->disconnectFromHost(); });
            _closing = false;
        }
    }

    QTcpSocket* _from;
    QPointer<QTcpSocket> _to;
    std::chrono::milliseconds _delay;
    double _bitsPerSecond;
    Clock::time_point _free;
    std::deque<Piece> _pieces;
    QTimer _timer;
    bool _closing = false;
};

} // namespace

class Link::Relay : public QObject {
public:
    Relay(quint16 serverPort, LinkShape shape) : _serverPort(serverPort), _shape(shape) {
        connect(_listener, &QTcpServer::newConnection, this, &Relay::_accept);
    }

    quint16 listen() { return _listener->listen(QHostAddress::LocalHost) ? _listener->serverPort() : 0; }

private:
    void _accept() {
        while (QTcpSocket* client = _listener->nextPendingConnection()) {
            // The server socket is the client's child, and each pipe is a child of the socket it
            // reads, so deleting the client frees the whole connection.
            auto* server = new QTcpSocket(client);
            for (QTcpSocket* socket : {client, server})
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            // Nothing gets through before the handshake's round trip is over.
            const Clock::time_point open = Clock::now() + 2 * _shape.delay;
            auto* up = new Pipe(client, server, _shape.delay, _shape.upBitsPerSecond, open);
            new Pipe(server, client, _shape.delay, _shape.downBitsPerSecond, open);
            connect(server, &QTcpSocket::connected, up, &Pipe::start);
            for (QTcpSocket* socket : {client, server}) {
                connect(socket, &QTcpSocket::disconnected, client, [client, server] {
                    if (client->state() == QAbstractSocket::UnconnectedState &&
                        server->state() == QAbstractSocket::UnconnectedState)
                        client->deleteLater();
                });
            }
            server->connectToHost(QHostAddress::LocalHost, _serverPort);
        }
    }

    QTcpServer* _listener = new QTcpServer(this);
    quint16 _serverPort;
    LinkShape _shape;
};

Link::Link(quint16 serverPort, LinkShape shape) : _relay(new Relay(serverPort, shape)) {
    _relay->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _relay, &QObject::deleteLater);
    _thread.start();
    // The listener must be opened on the thread that it lives on. The blocking call makes sure
    // that the port is set before the constructor returns.
    QMetaObject::invokeMethod(
        _relay, [this] { _port = _relay->listen(); }, Qt::BlockingQueuedConnection);
}

Link::~Link() {
    _thread.quit();
    _thread.wait();
}
