#pragma once

#include "events/ModelUpdateEvent.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/Transaction.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "utils/ConversionUtil.h"
#include "utils/FormUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

/// Works on planograms that come fresh from the portal's details, so that all they get back is what their rows hold.
class PlanogramFixture : public AppTest {
protected:
    /// Starts the app, or starts it again, and selects the visit's first planogram.
    void open(const portal::Visit& visit) {
        startApp();
        signIn();

        _visit = visit;
        schedule = parse(visit);
        planogram = schedule->details->planograms.constFirst();
        ASSERT_TRUE(planograms().setSelectedPlanogram(planogram));
    }
    void open(const QString& name) { open(portal.visit(name)); }
    void restart() { open(visit()); }
    portal::Visit visit() const { return _visit; }

    SchedulePtr parse(const portal::Visit& visit) const {
        auto parsed = std::make_shared<ScheduleVO>();
        static_cast<ScheduleKey&>(*parsed) = {visit.store.retailerId, visit.store.divisionId, visit.store.id,
                                              visit.project.id, visit.orderControlId};
        parsed->storeNumber = visit.store.number;
        parsed->details = ConversionUtil::convertStringToScheduleDetails(portal.detailsOf(visit), parsed);
        for (const PlanogramPtr& each : std::as_const(parsed->details->planograms))
            each->schedule = parsed;
        return parsed;
    }

    SelectedPlanogramModel& planograms() { return get<SelectedPlanogramModel>(); }
    SelectedFormModel& forms() { return get<SelectedFormModel>(); }
    DatabaseConnection& database() { return get<DatabaseConnection>(); }
    PlanogramWork rep() { return PlanogramWork(app->context().injector); }
    QStringList sql(const QString& query) { return runSql(database(), query); }

    FormPtr form(const QString& type) const { return FormUtil::getFormByLabel(planogram, type); }
    FormPtr select(const QString& type) {
        EXPECT_TRUE(forms().setSelectedForm(form(type)));
        return form(type);
    }

    /// Answers and steps on, as far as the labels go.
    static void walk(QuestionWalk& questions, const QStringList& labels) {
        for (const QString& label : labels) {
            PlanogramWork::answer(questions, label);
            questions.getNextQuestion();
        }
    }

    /// Every file in the planogram's photo folder, photo or not.
    QStringList files() {
        return QDir(FormUtil::getPhotoFolder(get<FileUtil>(), planogram)).entryList(QDir::Files, QDir::Name);
    }

    SchedulePtr schedule;
    PlanogramPtr planogram;

private:
    portal::Visit _visit;
};
