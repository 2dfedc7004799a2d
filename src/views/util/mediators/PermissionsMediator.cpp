/*
 * Gives the screen the start-up's refusal text and asks for the permissions again through the
 * event bus.
 */
#include "views/util/mediators/PermissionsMediator.h"

#include "controllers/StartupCommand.h"
#include "events/SetDataEvent.h"

QString PermissionsMediator::text() {
    return StartupCommand::PERMISSIONS_REFUSED;
}

void PermissionsMediator::askAgain() {
    bus().dispatch(SetDataEvent::REQUEST_PERMISSIONS);
}
