#pragma once

#include "models/ApplicationStateModel.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/Pictures.h"
#include "support/PlanogramWork.h"
#include "support/pages/PlanogramPages.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

/// A screen test, or a walk for shots, that starts on a demo visit's planograms.
template <std::derived_from<DeviceTest> Test>
class PlanogramScreenTest : public Test {
protected:
    void launchOnList(const QString& visit) {
        this->launch();
        this->signIn();
        schedule = this->selectVisit(visit);
        planogram = schedule->details->planograms.constFirst();
        state().popAll(ViewTitles::PLANOGRAMS_LIST_VIEW);
        this->waitForView("PlanogramListView");
    }

    void launchOnMenu(const QString& visit) {
        launchOnList(visit);
        pages.openPlanogram(planogram->planoDescription);
    }

    /// Works the planogram through the models, and shows its menu afresh.
    void workTo(Stage stage) {
        PlanogramWork(this->app->context().injector).work(planogram, stage);
        state().popAll(ViewTitles::PLANOGRAM_VIEW);
        this->settle();
    }

    /// Opens the questions as if they began at the one with this id.
    void launchOnQuestion(int questionId) {
        launchOnList("questions");
        QList<QuestionPtr>& questions = planogram->questions;
        std::ranges::rotate(questions, std::ranges::find(questions, questionId, &QuestionVO::questionId));
        pages.openPlanogram(planogram->planoDescription);
        pages.openQuestions();
    }

    /// The app goes to the background and returns, and then another screen covers this one for a while.
    void interrupt() {
        this->device.lifeCycle.leaveAndReturn();
        this->openScreen(ViewTitles::PACK_LIST_VIEW);
        this->tap("homeButton");
    }

    ApplicationStateModel& state() { return this->template get<ApplicationStateModel>(); }
    SelectedPlanogramModel& planograms() { return this->template get<SelectedPlanogramModel>(); }
    DatabaseConnection& database() { return this->template get<DatabaseConnection>(); }

    PlanogramPages pages{*this};
    SchedulePtr schedule;
    PlanogramPtr planogram;
};
