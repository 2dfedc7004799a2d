/*
 * Lists the team of the selected visit and acts on the tapped row. setView() fills the rows from
 * the schedule's details, and rowOf() turns each member into what is shown. The tap handlers look
 * the member up by row in that same list.
 */
#include "views/summary/mediators/TeamListMediator.h"

#include "models/SelectedScheduleModel.h"
#include "utils/ContactLink.h"
#include "views/components/ExternalLinks.h"
#include "views/components/PortalText.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"
#include "vos/ViewTitles.h"

namespace {

ListRow rowOf(const TeamMemberPtr& member) {
    QStringList contacts;
    // Empty contacts are left out before the join: with both there the message reads "phone |
    // email", with one there is no separator.
    for (const QString& contact : {member->phone, member->email}) {
        if (!contact.isEmpty())
            contacts << PortalText::shown(contact);
    }
    ListRow row{.label = PortalText::shown(member->fullName()), .message = contacts.join(" | "), .ownWords = true};
    if (!member->phone.isEmpty()) {
        row.decorator = "phone";
        row.decoratorAction = "Call " + row.label;
    }
    return row;
}

} // namespace

TeamListMediator::TeamListMediator(MediatorContext& context, const SelectedScheduleModel& scheduleModel,
                                   LinkOpener& links)
    : ViewMediatorBase(context),
      _scheduleModel(scheduleModel),
      _links(links),
      _members(new RowList<TeamMemberPtr>(this, rowOf)) {}

void TeamListMediator::openMember(int row) {
    if (const TeamMemberPtr* member = _members->at(row))
        stateModel.moveToView(ViewTitles::TEAM_VIEW, *member);
}

void TeamListMediator::call(int row) {
    if (const TeamMemberPtr* member = _members->at(row))
        _errorText = ExternalLinks::open(ContactLink::of("tel", (*member)->phone), _links);
    // Emitted for a failed and a successful call alike, since the returned text replaces the
    // former error in both cases.
    emit changed();
}

void TeamListMediator::setView() {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    // A visit without details empties the list, so no members of an earlier visit stay behind.
    _members->setItems(schedule && schedule->details ? schedule->details->teamMembers : QList<TeamMemberPtr>());
}
