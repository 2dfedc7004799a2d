/*
 * Keeps what is entered for a visit's payroll in a draft per schedule, apart from the team members
 * themselves, until it is confirmed. Reads lay the draft over copies of the members; edits create
 * the draft on first use. Confirming needs the shares to add up exactly to the signed-off time,
 * and only then writes them into the members.
 */
#include "models/PayrollModel.h"

#include "models/SelectedScheduleModel.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

// A swap undoes itself when repeated, which `confirm` uses to take the values back.
void PayrollModel::Share::swapWith(TeamMemberVO& member) {
    std::swap(timeWorked, member.timeWorked);
    std::swap(calcDTM, member.calcDTM);
}

QList<TeamMemberVO> PayrollModel::members() const {
    const ScheduleDetailsPtr details = _details();
    if (!details)
        return {};

    // A copy, so the swaps below leave the stored draft as it is.
    Draft draft = _draft();
    QList<TeamMemberVO> members;
    for (const TeamMemberPtr& member : std::as_const(details->teamMembers)) {
        members << *member;
        if (const auto entered = draft.shares.find(member); entered != draft.shares.end())
            entered->second.swapWith(members.last());
    }
    return members;
}

int PayrollModel::totalTime() const {
    const ScheduleDetailsPtr details = _details();
    return details ? details->signedOffMinutes() : 0;
}

qint64 PayrollModel::timeLeft() const {
    qint64 left = totalTime();
    // A negative time counts as none: of 480 minutes, shares of 300 and -1 leave 180. The result
    // falls below zero when too much is shared out.
    for (const TeamMemberVO& member : members())
        left -= std::max(member.timeWorked, 0);
    return left;
}

bool PayrollModel::canConfirm() const {
    return _details() && timeLeft() == 0;
}

QString PayrollModel::comments() const {
    return _draft().comments;
}

void PayrollModel::setTimeWorked(int member, int minutes) {
    if (Share* share = _editShare(member))
        share->timeWorked = minutes;
}

void PayrollModel::setCalcDTM(int member, bool calcDTM) {
    if (Share* share = _editShare(member))
        share->calcDTM = calcDTM;
}

void PayrollModel::setComments(const QString& comments) {
    if (Draft* draft = _editDraft())
        draft->comments = comments;
}

bool PayrollModel::confirm() {
    if (!canConfirm())
        return false;

    Draft draft = _draft();
    const auto swapWithTeam = [&draft] {
        for (auto& [member, share] : draft.shares)
            share.swapWith(*member);
    };
    // The members now hold the entered values and the draft copy their old ones, so the second
    // swap restores them if the confirmation fails. The stored draft is untouched and stays for
    // another try.
    swapWithTeam();
    if (!_scheduleModel.confirmPayroll(draft.comments.isNull() ? QString("") : draft.comments)) {
        swapWithTeam();
        return false;
    }
    _drafts.erase(_scheduleModel.selectedSchedule());
    return true;
}

ScheduleDetailsPtr PayrollModel::_details() const {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    return schedule ? schedule->details : nullptr;
}

PayrollModel::Draft PayrollModel::_draft() const {
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    if (const auto found = _drafts.find(schedule); found != _drafts.end())
        return found->second;
    return {schedule ? schedule->payrollComments : QString()};
}

PayrollModel::Draft* PayrollModel::_editDraft() {
    // Entries whose schedule is gone are dropped at each edit.
    std::erase_if(_drafts, [](const auto& entry) { return entry.first.expired(); });
    const SchedulePtr schedule = _scheduleModel.selectedSchedule();
    return schedule ? &_drafts.try_emplace(schedule, _draft()).first->second : nullptr;
}

PayrollModel::Share* PayrollModel::_editShare(int member) {
    const ScheduleDetailsPtr details = _details();
    // An index out of range gives null, and the edit is ignored.
    const TeamMemberPtr found = details ? details->teamMembers.value(member) : nullptr;
    if (!found)
        return nullptr;
    // Starts from the member's own values, so that entering one of the two keeps the other.
    // Details imply a schedule, so the draft is not null here.
    return &_editDraft()->shares.try_emplace(found, Share{found->timeWorked, found->calcDTM}).first->second;
}
