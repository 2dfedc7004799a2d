/*
 * Declares the last step of the payroll. Minutes, comments and the right to confirm are all read
 * from the payroll model, so this screen keeps only its error text.
 */
#pragma once

#include "models/PayrollModel.h"
#include "views/mediators/ViewMediatorBase.h"

/// Shows who gets how many minutes, and stores that with the rep's comments.
class ConfirmPayrollMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList lines READ lines CONSTANT)
    Q_PROPERTY(QString comments READ comments CONSTANT)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    ConfirmPayrollMediator(MediatorContext& context, PayrollModel& payrollModel)
        : ViewMediatorBase(context), _payrollModel(payrollModel) {}

    /// The last member first.
    QStringList lines() const;
    QString comments() const { return _payrollModel.comments(); }
    bool canConfirm() const { return _payrollModel.canConfirm(); }

    // Goes straight to the model, so confirm() needs no argument and the comments do not depend on
    // this screen.
    Q_INVOKABLE void editComments(const QString& comments) { _payrollModel.setComments(comments); }
    Q_INVOKABLE void confirm();

private:
    PayrollModel& _payrollModel;
    // Set when storing fails, in which case the screen stays open for another try.
    QString _errorText;
};
