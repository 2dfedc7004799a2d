#pragma once

#include "framework/CallLaterQueue.h"
#include "framework/EventBus.h"

#include <QObject>

/// Stands between a view and the rest of the app for one showing of that view.
class Mediator : public QObject {
public:
    Mediator(EventBus& bus, CallLaterQueue& callLaterQueue) : _bus(bus), _callLaterQueue(callLaterQueue) {}

    /// Attaches the mediator, or runs its attach routine again. A removed mediator stays removed.
    virtual void preRegister();

    /// Ends the showing: runs `onRemove` once, and nothing is heard or run later from then on.
    void preRemove();

    bool isRemoved() const { return _removed; }

protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

    /// Runs `step` one frame later, unless the mediator has been removed by then.
    void callLater(std::function<void()> step);

    EventBus& bus() const { return _bus; }

private:
    EventBus& _bus;
    CallLaterQueue& _callLaterQueue;
    bool _removed = false;
};
