/*
 * Declares the summary of the visits chosen for signing, whose rows come from the schedules model
 * and not from the screen's own data.
 */
#pragma once

#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"

/// The visits chosen for a mass signoff. Each leads to its payroll, and all of them to the form.
class SignoffSummaryMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RowModel* schedules MEMBER _schedules CONSTANT)
public:
    SignoffSummaryMediator(MediatorContext& context, const SchedulesModel& schedulesModel,
                           SelectedScheduleModel& scheduleModel)
        : ViewMediatorBase(context), _schedulesModel(schedulesModel), _scheduleModel(scheduleModel) {}

    Q_INVOKABLE void openPayroll(int row);
    Q_INVOKABLE void signoff();
    void onHomeButton_clickHandler() override;

protected:
    // Overrides the set-up of every attach, not the one of the first, so the rows are also rebuilt
    // when the app returns from the background.
    void setView() override;

private:
    static ListRow _describe(const SchedulePtr& schedule);

    // Const, as this screen only reads the chosen list; what it changes is the selected visit.
    const SchedulesModel& _schedulesModel;
    SelectedScheduleModel& _scheduleModel;
    RowList<SchedulePtr>* _schedules = new RowList<SchedulePtr>(this, _describe);
};
