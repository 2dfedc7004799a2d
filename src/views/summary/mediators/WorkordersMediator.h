#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowList.h"
#include "views/summary/mediators/StepMenu.h"
#include "views/summary/mediators/VisitFacts.h"

class SelectedScheduleModel;

/// The summary's step menu, which ends in the way to the upload.
class WorkordersMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(VisitFacts visit MEMBER _visit NOTIFY changed)
    Q_PROPERTY(RowModel* steps MEMBER _steps CONSTANT)
    Q_PROPERTY(bool payrollEnabled MEMBER _payrollEnabled NOTIFY changed)
    Q_PROPERTY(bool payrollSkipped READ payrollSkipped NOTIFY changed)
    Q_PROPERTY(bool completeEnabled READ completeEnabled NOTIFY changed)
    /// The rows can all read as done while this still keeps the visit from its upload.
    Q_PROPERTY(bool awaitsSignoff READ awaitsSignoff NOTIFY changed)
    Q_PROPERTY(QString errorText MEMBER _errorText NOTIFY changed)
public:
    WorkordersMediator(MediatorContext& context, SelectedScheduleModel& scheduleModel, const Clock& clock);

    bool payrollSkipped() const;
    bool completeEnabled() const;
    bool awaitsSignoff() const;

    Q_INVOKABLE void openStep(int row);
    Q_INVOKABLE void skipPayroll(bool skip);
    Q_INVOKABLE void complete();

protected:
    void onRegister() override;
    void setView() override;

private:
    SelectedScheduleModel& _scheduleModel;
    const Clock& _clock;
    VisitFacts _visit;
    RowList<WorkorderMenuItem>* _steps;
    bool _payrollEnabled = false;
    QString _errorText;
};
