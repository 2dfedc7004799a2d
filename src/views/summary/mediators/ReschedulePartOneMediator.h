/*
 * Declares a mediator whose properties are copies of the selected visit's values, taken in
 * setView(). QML reads the copies and not the visit, so a change to the visit shows only after
 * setView() has run again.
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"

class SelectedScheduleModel;

/// Offers to keep an unconfirmed visit's date or, to its team lead, to move it.
class ReschedulePartOneMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString currentSchedule MEMBER _currentSchedule NOTIFY changed)
    Q_PROPERTY(QString projectId MEMBER _projectId NOTIFY changed)
    Q_PROPERTY(QString storeName MEMBER _storeName NOTIFY changed)
    Q_PROPERTY(QString projectName MEMBER _projectName NOTIFY changed)
    Q_PROPERTY(bool canConfirm MEMBER _canConfirm NOTIFY changed)
    Q_PROPERTY(bool canReschedule MEMBER _canReschedule NOTIFY changed)
public:
    ReschedulePartOneMediator(MediatorContext& context, const SelectedScheduleModel& scheduleModel)
        : ViewMediatorBase(context), _scheduleModel(scheduleModel) {}

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void reschedule();

protected:
    void setView() override;

private:
    // Held by reference and read in setView(), so it must outlive the mediator.
    const SelectedScheduleModel& _scheduleModel;
    QString _currentSchedule;
    QString _projectId;
    QString _storeName;
    QString _projectName;
    // True for whichever visit is selected, whereas _canReschedule also needs its team lead. Both
    // start as false, so neither choice is offered before a visit has been read.
    bool _canConfirm = false;
    bool _canReschedule = false;
};
