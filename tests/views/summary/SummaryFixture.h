#pragma once

#include "models/ApplicationStateModel.h"
#include "models/SelectedScheduleModel.h"
#include "support/DeviceTest.h"
#include "support/pages/SummaryPage.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

/// A signed-in rep, about to open a visit.
class SummaryFixture : public DeviceTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    /// Selects a visit as the list does, and leaves its download to the summary.
    SchedulePtr pick(const QString& name) {
        SchedulePtr visit = listedVisit(name);
        get<SelectedScheduleModel>().setSelectedSchedule(visit);
        return visit;
    }

    /// Builds the summary anew, as the screens of a visit do when they are done.
    void popAllToSummary() {
        get<ApplicationStateModel>().popAll(ViewTitles::SUMMARY_VIEW);
        settle();
    }

    void goBack() {
        get<ApplicationStateModel>().moveBackView();
        settle();
    }

    QString currentTitle() { return get<ApplicationStateModel>().currentView(); }

    SummaryPage summary{*this};
};
