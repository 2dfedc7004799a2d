/*
 * Gives each team member a share of the total minutes. Selecting a member sets up the choice of
 * minutes, a pick goes to the payroll model, and setView() reloads the rows and the totals from
 * there. The model decides when the result may go on to confirmation.
 */
#include "views/workorders/mediators/PayrollMediator.h"

#include "views/components/PortalText.h"
#include "vos/ViewTitles.h"

PayrollMediator::PayrollMediator(MediatorContext& context, PayrollModel& payrollModel)
    : ViewMediatorBase(context), _payrollModel(payrollModel) {
    connect(_minutes, &ChoiceModel::picked, this, &PayrollMediator::_onMinutes_pickedHandler);
}

bool PayrollMediator::calcDTM() const {
    const TeamMemberVO* member = _members->selected();
    return member && member->calcDTM;
}

QString PayrollMediator::allocation() const {
    const qint64 left = _payrollModel.timeLeft();
    if (left == 0)
        return "Time Allocated";
    // The sign picks the wording and is then dropped: 15 gives "15min Left To Allocation", and -15
    // gives "15min Overallocated".
    return QString::number(qAbs(left)) + (left > 0 ? "min Left To Allocation" : "min Overallocated");
}

void PayrollMediator::select(int row) {
    const TeamMemberVO* member = _members->at(row);
    if (!member)
        return;

    // A member starts at 0, and so does one who has more than there is by now.
    const IntRange offered{0, _payrollModel.totalTime()};
    // With a total of 120, a member at 45 keeps 45, while one at 150 or at a negative time gets 0.
    const int minutes = offered.contains(member->timeWorked) ? member->timeWorked : 0;
    _members->select(row);
    _minutes->setRange(offered);
    _minutes->setCurrent(minutes);
    // The starting value is stored at once, so a selected member counts as having a time even if
    // the rep picks nothing.
    _onMinutes_pickedHandler(minutes);
}

void PayrollMediator::selectNext() {
    const int next = _members->selectedIndex() + 1;
    // After the last row it starts again at the first: of three rows, index 2 leads to 0.
    select(next < _members->rowCount() ? next : 0);
}

void PayrollMediator::setCalcDTM(bool calcDTM) {
    _payrollModel.setCalcDTM(_members->selectedIndex(), calcDTM);
    setView();
}

void PayrollMediator::accept() {
    // The view data is passed on because the confirmation reads its return title from it.
    if (canAccept())
        stateModel.moveToView(ViewTitles::CONFIRM_PAYROLL_VIEW, viewData());
}

void PayrollMediator::setView() {
    _members->setItems(_payrollModel.members());
    emit changed();
}

ListRow PayrollMediator::_describe(const TeamMemberVO& member) {
    // A negative time means that none was chosen yet, which is not the same as 0 minutes.
    return {.label = PortalText::shown(member.fullName()),
            .message = member.timeWorked < 0 ? "No Time Selected" : QString("Total Time: %1").arg(member.timeWorked),
            .decorator = "updown",
            .ownWords = true};
}

void PayrollMediator::_onMinutes_pickedHandler(int minutes) {
    _payrollModel.setTimeWorked(_members->selectedIndex(), minutes);
    setView();
}
