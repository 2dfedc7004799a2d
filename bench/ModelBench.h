#pragma once

#include "bench/Measure.h"
#include "models/SelectedPlanogramModel.h"
#include "support/AppTest.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

/// The app without a window, working on made-up visits.
class ModelBench : public AppTest {
protected:
    /// Starts the app, downloads a visit of each size and gives their planograms, the last of them selected.
    QList<PlanogramPtr> startWith(const QList<portal::VisitSize>& sizes) {
        QStringList names;
        for (const portal::VisitSize& size : sizes)
            names << portal.addVisit(size).name;
        startApp();
        signIn();
        QList<PlanogramPtr> downloaded;
        for (const QString& name : std::as_const(names))
            downloaded << selectVisit(name)->details->planograms.constFirst();
        select(downloaded.constLast());
        return downloaded;
    }
    PlanogramPtr startWithOne(const portal::VisitSize& size) { return startWith({size}).constFirst(); }

    SelectedPlanogramModel& planograms() { return get<SelectedPlanogramModel>(); }
    void select(const PlanogramPtr& planogram) {
        require(planograms().setSelectedPlanogram(planogram), "select a planogram");
    }
};
