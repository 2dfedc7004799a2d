/*
 * Stands between two models: the visit that the list is read from, and the planogram selection
 * that it sets. setView() refills the list, and open() turns a row number back into one of its
 * planograms. A selection that fails shows up as errorText.
 */
#pragma once

#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// The planograms of the selected visit, each with how far it has got.
class PlanogramListMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* planograms MEMBER _planograms CONSTANT)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    PlanogramListMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel,
                          SelectedPlanogramModel& planogramModel)
        : ViewMediatorBase(context), _scheduleModel(scheduleModel), _planogramModel(planogramModel) {}

    Q_INVOKABLE void open(int row);
    void onHomeButton_clickHandler() override;

protected:
    void setView() override;

private:
    static ListRow _describe(const PlanogramPtr& planogram);

    SelectedScheduleModel& _scheduleModel;
    SelectedPlanogramModel& _planogramModel;
    // The pointer stays the same and the contents are replaced, which is why the property can be
    // CONSTANT.
    RowList<PlanogramPtr>* _planograms = new RowList<PlanogramPtr>(this, _describe);
    QString _errorText;
};
