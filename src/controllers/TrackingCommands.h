#pragma once

#include "events/TrackingEvent.h"

/// Takes the password out of a request that is being traced, in the request itself. Nothing is recorded.
struct CreateTrackingCommand {
    void execute(const TrackingEvent& event) const;
};

/// Errors are deliberately not kept, shown or sent from here: whoever met one has already told the rep.
struct LogErrorCommand {
    void execute() const {}
};
