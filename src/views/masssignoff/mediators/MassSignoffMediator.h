#pragma once

#include "models/SchedulesModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/DatabaseConnection.h"
#include "views/workorders/mediators/SignoffFormMediator.h"

/// Puts one manager's signoff on every planogram of the chosen visits, or on none.
class MassSignoffMediator : public SignoffFormMediator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The store, and the projects that are being signed.
    Q_PROPERTY(QString store MEMBER _store NOTIFY changed)
    Q_PROPERTY(QString projects MEMBER _projects NOTIFY changed)
public:
    MassSignoffMediator(MediatorContext& context, SchedulesModel& schedulesModel, SelectedScheduleModel& scheduleModel,
                        SelectedPlanogramModel& planogramModel, DatabaseConnection& database)
        : SignoffFormMediator(context),
          _schedulesModel(schedulesModel),
          _scheduleModel(scheduleModel),
          _planogramModel(planogramModel),
          _database(database) {}

    void complete() override;

protected:
    void setViewOnce() override;

private:
    /// The planograms that were never skipped, which a mass signoff cannot complete. Restores every chosen visit.
    QStringList _withoutDateAndMinutes();
    /// Selects the visit with its stored work.
    void _select(const SchedulePtr& schedule);
    [[nodiscard]] bool _signAll(const ManagerSignoff& manager);
    [[nodiscard]] bool _sign(const SchedulePtr& schedule, const ManagerSignoff& manager);

    SchedulesModel& _schedulesModel;
    SelectedScheduleModel& _scheduleModel;
    SelectedPlanogramModel& _planogramModel;
    DatabaseConnection& _database;
    QString _store;
    QString _projects;
};
