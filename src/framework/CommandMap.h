#pragma once

#include "framework/EventBus.h"
#include "framework/Injector.h"

#include <QObject>

/// Answers each event of a mapped type with a new command, which runs inside the dispatch and is then dropped.
class CommandMap : private QObject {
public:
    CommandMap(EventBus& bus, Injector& injector) : _bus(bus), _injector(injector) {}

    /// `Command::execute` takes the event's payload, or nothing.
    template <class Command, class Payload>
    void map(EventType<Payload> type) {
        _bus.listen(type, static_cast<QObject*>(this), [&injector = _injector](const Payload& payload) {
            invokeHandler(injector.create<Command>().get(), &Command::execute, payload);
        });
    }

private:
    EventBus& _bus;
    Injector& _injector;
};
