#pragma once

#include "framework/EventBus.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <ostream>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);

/// Runs the event loop until the condition holds. The limit only keeps a broken test from hanging.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);

/// Keeps the payload of each event of one type.
template <class Payload>
class EventLog : private QObject {
public:
    EventLog(EventBus& bus, EventType<Payload> type) {
        bus.listen(type, static_cast<QObject*>(this), [this](const Payload& payload) { events << payload; });
    }

    /// Waits until there are this many.
    [[nodiscard]] bool waitFor(qsizetype count = 1) {
        return waitUntil([&] { return events.size() >= count; });
    }

    QList<Payload> events;
};

/// While it lives, every warning from Qt or QML fails the test.
class FailOnWarnings {
public:
    FailOnWarnings();
    ~FailOnWarnings();
    Q_DISABLE_COPY_MOVE(FailOnWarnings)

private:
    QtMessageHandler _previous;
};
