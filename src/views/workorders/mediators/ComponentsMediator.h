/*
 * Declares the shipment screen on top of the shared handling of visit requests. The base is told
 * which send step this is and asks isDone() about the visit, while this class keeps the text of
 * the details for the screen.
 */
#pragma once

#include "views/mediators/VisitRequestMediator.h"

/// Confirms that a project's shipment has reached the store, with or without its details.
class ComponentsMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString receiptDetails MEMBER _receiptDetails NOTIFY changed)
    Q_PROPERTY(QString storeNumber MEMBER _storeNumber NOTIFY changed)
    Q_PROPERTY(QString storeAddress MEMBER _storeAddress NOTIFY changed)
    Q_PROPERTY(QString projectId MEMBER _projectId NOTIFY changed)
    Q_PROPERTY(QString projectName MEMBER _projectName NOTIFY changed)
public:
    ComponentsMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel)
        : VisitRequestMediator(context, scheduleModel, SendStep::Components) {}

    Q_INVOKABLE void confirm();

protected:
    void onRegister() override;
    void setViewOnce() override;
    void setView() override;
    // Also keeps setViewOnce() from requesting details for a finished step.
    bool isDone(const ScheduleVO& schedule) const override;

private:
    QString _receiptDetails;
    // The numbers are kept as text, so that dashes can stand in their place.
    QString _storeNumber;
    QString _storeAddress;
    QString _projectId;
    QString _projectName;
};
