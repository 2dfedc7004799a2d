#pragma once

#include "framework/EventBus.h"
#include "vos/RequestObject.h"
#include "vos/ViewData.h"

/// A moment worth tracing. Its type is its level.
struct TrackingEvent {
    using Level = EventType<TrackingEvent>;
    /// A request is the raiser's own object, valid during the raise. A handler may change it.
    using Args = std::variant<std::monostate, QString, RequestObject*, ViewData>;

    static constexpr Level VIEW{"view"};
    static constexpr Level EVENT{"event"};
    static constexpr Level TRACE{"trace"};
    static constexpr Level ERROR{"error"};
    static constexpr Level SQL_ERROR{"sqlError"};
    static constexpr Level INFO{"info"};
    static constexpr Level DEBUG{"debug"};
    static constexpr Level FATAL{"fatal"};
    static constexpr Level WARN{"warn"};

    Level type;
    QString view; ///< Where it happened: a screen's title, a class's name, or "info" for a step.
    QString action;
    Args args;
    std::optional<QString> errorMessage;
    bool addTextLater = false;

    /// A step that the app has taken.
    static TrackingEvent step(const QString& action, Args args = {}) {
        return {EVENT, "info", action, std::move(args)};
    }

    void raise(EventBus& bus) const { bus.dispatch(type, *this); }
};
