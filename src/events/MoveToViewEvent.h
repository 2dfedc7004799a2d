#pragma once

#include "framework/EventType.h"
#include "vos/Showing.h"
#include "vos/ViewData.h"

/// A request to change screens. The application state model raises it and the router follows it.
struct MoveToViewEvent {
    static constexpr EventType<MoveToViewEvent> MOVE_TO_VIEW{"moveToView"};
    static constexpr EventType<MoveToViewEvent> MOVE_BACK_VIEW{"moveBackView"};
    static constexpr EventType<MoveToViewEvent> POP_ALL{"popAll"};

    QString view; ///< The title to go to or, going back, the one just left.
    ViewData data;
    ViewData relatedObject;
    Showing showing = 0;  ///< The new screen's place on the stack.
    bool beneath = false; ///< The move goes under the screen on top, which stays.
};
