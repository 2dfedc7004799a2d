#pragma once

#include "views/forms/mediators/FormEndMediator.h"
#include "views/renderers/RowList.h"
#include "vos/LabelValueVO.h"

/// Completes the form with a reason in place of its counts. The form knows nothing of a pick until it is accepted.
class SkipMediator : public FormEndMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* reasons MEMBER _reasons CONSTANT)
public:
    SkipMediator(MediatorContext& context, DatabaseConnection& connection, SelectedFormModel& forms,
                 SelectedScheduleModel& schedules)
        : FormEndMediator(context, connection, forms, schedules) {}

    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void accept();

protected:
    void setViewOnce() override;

private:
    ListRow _describe(const LabelValueVO& reason) const;

    RowList<LabelValueVO>* _reasons =
        new RowList<LabelValueVO>(this, [this](const LabelValueVO& reason) { return _describe(reason); });
};
