/*
 * Copies the member out of the screen's data once, formats its figures and opens its contact
 * links.
 */
#include "views/summary/mediators/TeamMediator.h"

#include "utils/ContactLink.h"
#include "utils/NumberText.h"
#include "views/components/ExternalLinks.h"

QString TeamMediator::assignedHours() const {
    return NumberText::of(_member.assignedHours);
}

QString TeamMediator::actualMinutes() const {
    return NumberText::of(_member.repActualMinutes, " mins");
}

void TeamMediator::setViewOnce() {
    // Without a member the data pointer is null and must not be followed, so _member keeps its
    // defaults.
    if (hasMember())
        _member = *viewData<TeamMemberPtr>();
}

void TeamMediator::_contact(const QString& scheme, const QString& address) {
    _errorText = ExternalLinks::open(ContactLink::of(scheme, address), _links);
    emit changed();
}
