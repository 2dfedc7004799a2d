#include "views/summary/mediators/TeamMediator.h"

#include "views/components/ViewUtils.h"

QString TeamMediator::assignedHours() const {
    return ViewUtils::numberText(_member.assignedHours);
}

QString TeamMediator::actualMinutes() const {
    return ViewUtils::numberText(_member.repActualMinutes, " mins");
}

void TeamMediator::setViewOnce() {
    if (hasMember())
        _member = *viewData<TeamMemberPtr>();
}

void TeamMediator::_contact(const QString& scheme, const QString& address) {
    _errorText = ViewUtils::openLink(ViewUtils::contactLink(scheme, address), _links);
    emit changed();
}
