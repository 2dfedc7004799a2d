#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowModel.h"

class SelectedScheduleModel;

/// A preview of what the visit will ask: the portal's questions and their possible answers, never the rep's own.
class ReviewMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A separator for each planogram, then a row for each of its questions, with the answers as its message.
    Q_PROPERTY(RowModel* tasks MEMBER _tasks CONSTANT)
public:
    ReviewMediator(MediatorContext& context, const SelectedScheduleModel& scheduleModel)
        : ViewMediatorBase(context), _scheduleModel(scheduleModel) {}

protected:
    void onRegister() override;
    void setViewOnce() override;

    /// The rows above the first planogram.
    virtual QList<ListRow> introduction(const ScheduleDetailsVO& /*details*/) const { return {}; }

private:
    const SelectedScheduleModel& _scheduleModel;
    RowModel* _tasks = new RowModel(this);
};
