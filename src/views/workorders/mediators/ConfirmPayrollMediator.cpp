/*
 * Lists the minutes for each member, and on confirmation stores the payroll and leaves.
 */
#include "views/workorders/mediators/ConfirmPayrollMediator.h"

#include "views/components/PortalText.h"
#include "vos/ViewTitles.h"

QStringList ConfirmPayrollMediator::lines() const {
    QStringList lines;
    // Prepending turns the order round: A with 30 and B with 45 give "45min - B", then "30min -
    // A".
    for (const TeamMemberVO& member : _payrollModel.members())
        lines.prepend(QString::number(member.timeWorked) + "min - " + PortalText::shown(member.fullName()));
    return lines;
}

void ConfirmPayrollMediator::confirm() {
    if (!_payrollModel.confirm()) {
        _errorText = "The payroll could not be stored on this device. Please try again.";
        emit changed();
        return;
    }
    const QString title = viewData<PayrollViewData>().returnViewTitle;
    // Without a return title in the view data, the summary is shown.
    stateModel.popAll(title.isEmpty() ? ViewTitles::SUMMARY_VIEW : title);
}
