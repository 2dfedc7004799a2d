#pragma once

#include <QThread>

#include <chrono>
#include <memory>

/// What a rep's mobile link does to the bytes: each way is late by a delay, and no faster than its rate.
struct LinkShape {
    std::chrono::milliseconds delay{50};
    double upBitsPerSecond = 8e6;
    double downBitsPerSecond = 20e6;
};

/// A relay on the loopback interface that passes each connection on to a server through a link of that shape. A new
/// connection carries nothing for a round trip, which its handshake would take. It runs on a thread of its own, so
/// that however busy the app keeps its own thread, the link keeps time.
class Link {
public:
    Link(quint16 serverPort, LinkShape shape = {});
    ~Link();
    Q_DISABLE_COPY_MOVE(Link)

    /// 0 when it could not listen.
    [[nodiscard]] quint16 port() const { return _port; }

private:
    class Relay;

    QThread _thread;
    Relay* _relay;
    quint16 _port = 0;
};
