/*
 * Builds the bus, queue, injector and maps together, and lets the injector hand out the first two.
 */
#pragma once

#include "framework/CallLaterQueue.h"
#include "framework/CommandMap.h"
#include "framework/EventBus.h"
#include "framework/Injector.h"
#include "framework/MediatorMap.h"

struct ContextEvent {
    static constexpr EventType<> STARTUP_COMPLETE{"startupComplete"};
};

/// The machinery of one running app. A subclass fills the maps in `startup`.
class Context {
public:
    Context() {
        injector.mapValue<EventBus>(bus);
        injector.mapValue<CallLaterQueue>(callLaterQueue);
    }
    virtual ~Context() = default;
    Q_DISABLE_COPY_MOVE(Context)

    virtual void startup() = 0;

    // Declared before the injector, so that bus and queue still exist when the injector destroys
    // the instances that refer to them.
    EventBus bus;
    CallLaterQueue callLaterQueue;
    Injector injector;
    CommandMap commandMap{bus, injector};
    MediatorMap mediatorMap{injector};
};
