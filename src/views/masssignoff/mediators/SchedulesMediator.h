#pragma once

#include "models/SchedulesModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// Lets the rep tick which of a store's waiting visits, its data, the manager is to sign off.
class SchedulesMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* schedules MEMBER _schedules CONSTANT)
public:
    SchedulesMediator(MediatorContext& context, SchedulesModel& schedulesModel)
        : ViewMediatorBase(context), _schedulesModel(schedulesModel) {}

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void proceed();

protected:
    void setViewOnce() override;

private:
    struct Choice {
        SchedulePtr schedule;
        bool ticked = false;
    };

    static ListRow _describe(const Choice& choice);

    SchedulesModel& _schedulesModel;
    RowList<Choice>* _schedules = new RowList<Choice>(this, _describe);
};
