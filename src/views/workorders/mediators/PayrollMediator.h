/*
 * Declares the screen that allocates the payroll's minutes. The payroll model holds the real
 * values; the member list is a view of them that is filled again after each change, and the
 * selected row says whom a pick or the calcDTM switch applies to.
 */
#pragma once

#include "models/PayrollModel.h"
#include "views/components/ChoiceModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// Shares the signed-off minutes out among the team.
class PayrollMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* members MEMBER _members CONSTANT)
    Q_PROPERTY(ChoiceModel* minutes MEMBER _minutes CONSTANT)
    Q_PROPERTY(bool calcDTM READ calcDTM NOTIFY changed)
    Q_PROPERTY(QString allocation READ allocation NOTIFY changed)
    Q_PROPERTY(bool overallocated READ overallocated NOTIFY changed)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY changed)
public:
    PayrollMediator(MediatorContext& context, PayrollModel& payrollModel);

    bool calcDTM() const;
    QString allocation() const;
    // Time left below zero means that more was given out than there is; exactly zero is fully
    // allocated.
    bool overallocated() const { return _payrollModel.timeLeft() < 0; }
    bool canAccept() const { return _payrollModel.canConfirm(); }

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void selectNext();
    Q_INVOKABLE void setCalcDTM(bool calcDTM);
    Q_INVOKABLE void accept();

protected:
    void setView() override;

private:
    static ListRow _describe(const TeamMemberVO& member);
    // Called for the rep's picks and also by select(), which stores the starting value through it.
    void _onMinutes_pickedHandler(int minutes);

    PayrollModel& _payrollModel;
    RowList<TeamMemberVO>* _members = new RowList<TeamMemberVO>(this, _describe);
    ChoiceModel* _minutes = new ChoiceModel(this);
};
