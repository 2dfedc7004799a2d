#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/VisitRequestMediator.h"

/// The check-in from the store, which tells the portal how many people are working the visit.
class IvrMediator : public VisitRequestMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ChoiceModel* sizes MEMBER _sizes CONSTANT)
    Q_PROPERTY(QString chosenSize READ chosenSize NOTIFY changed)
public:
    IvrMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel);

    /// Empty until the rep has chosen.
    QString chosenSize() const;

    Q_INVOKABLE void confirm();

protected:
    void onRegister() override;
    void setView() override;

private:
    ChoiceModel* _sizes = new ChoiceModel(this);
};
