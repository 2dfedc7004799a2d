/*
 * Masks the password in a traced request if the event's view is one of the four log levels below.
 */
#include "controllers/TrackingCommands.h"

void CreateTrackingCommand::execute(const TrackingEvent& event) const {
    static const QStringList scrubbedViews{"debug", "info", "trace", "warn"};
    if (event.type != TrackingEvent::EVENT || !scrubbedViews.contains(event.view))
        return;

    // Null when the arguments hold something other than a request.
    auto* const* request = std::get_if<RequestObject*>(&event.args);
    if (request && (*request)->contains("user_pass"))
        (*request)->set("user_pass", "[password omitted]");
}
