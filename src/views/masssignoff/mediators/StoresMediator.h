#pragma once

#include "models/SchedulesModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// Lists the stores in which visits wait for a mass signoff.
class StoresMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* stores MEMBER _stores CONSTANT)
public:
    StoresMediator(MediatorContext& context, const SchedulesModel& schedulesModel)
        : ViewMediatorBase(context), _schedulesModel(schedulesModel) {}

    Q_INVOKABLE void open(int row);

protected:
    void setView() override;

private:
    /// The waiting visits of one store id, never none. The first one names the store.
    using StoreGroup = ScheduleList;

    static ListRow _describe(const StoreGroup& group);
    void _regroup();

    const SchedulesModel& _schedulesModel;
    RowList<StoreGroup>* _stores = new RowList<StoreGroup>(this, _describe);
};
