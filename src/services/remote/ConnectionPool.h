#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <chrono>
#include <optional>
#include <vector>

class Clock;
class QNetworkAccessManager;
class QUrl;
class Timer;

/// Connections to the portal that have carried a request whole, kept for the next one. Each network carries one request
/// at a time, so it holds one connection, and Qt queues nothing behind a request that hangs.
class ConnectionPool : public QObject {
public:
    /// Shorter than the shortest time that common servers keep a connection open without a request, less a slow round
    /// trip, so that the device lets go of a connection before the server does.
    static constexpr std::chrono::milliseconds IDLE_LIMIT{3000};
    /// How long before a portal that says when it closes an idle connection the device lets go: a slow round trip.
    static constexpr std::chrono::milliseconds MARGIN{2000};

    /// For connections to the host and port of `portal`.
    ConnectionPool(Clock& clock, const QUrl& portal);

    /// The network that was let go last, with its connection, or a new one. A timer does not run while the device
    /// sleeps, so a network that has idled too long by the clock on the wall is closed here.
    [[nodiscard]] QNetworkAccessManager* take();
    /// Keeps the network for IDLE_LIMIT, or for MARGIN less than `portalKeepsFor` if that is shorter, if its request
    /// ended whole; closes it at once otherwise, since a connection that broke, was cut off or was given up on is in no
    /// state to carry another request.
    void giveBack(QNetworkAccessManager* network, bool endedWhole, bool onNewConnection,
                  std::optional<std::chrono::seconds> portalKeepsFor);
    /// Closes every idle network, so that the next request starts on a connection of its own.
    void clear();

    /// Qt leaves Nagle's algorithm on for its HTTP connections and has no way to turn it off. It writes a request's
    /// head and body apart, so the body waits for the head to be acknowledged: a round trip, and 40 ms more where the
    /// server puts off its acknowledgements. This turns it off on the open connections to the portal, and on Linux
    /// sends at once what is waiting. Where there is no /proc it does nothing.
    void sendWithoutDelay() const;

private:
    struct Idle {
        QNetworkAccessManager* network;
        Timer* timer; ///< Owned by the network.
        QDateTime since;
        std::chrono::milliseconds limit;
    };

    void _close(QNetworkAccessManager* network);
    void _lookUpPortal();

    Clock& _clock;
    QString _portalHost;
    int _portalPort;
    QList<QHostAddress> _portalAddresses;
    bool _lookingUp = false;
    std::vector<Idle> _idle;
};
