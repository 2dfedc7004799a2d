#pragma once

#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedScheduleModel.h"
#include "support/pages/VisitStepPages.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

/// For the screens that wait on the portal about the selected visit.
class VisitRequestTest : public ScreenTest {
protected:
    using Config = ServiceConfigUtil;

    void SetUp() override {
        launch();
        signIn();
    }

    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }

    void waitForPortal() {
        waitFor("the portal",
                [this] { return !get<SelectedScheduleModel>().loading() && !get<SchedulesModel>().loading(); });
        settle();
    }

    /// Puts the countdown over the screen, and takes it off again after `meanwhile`.
    void cover(const std::function<void()>& meanwhile = [] {}) {
        openScreen(ViewTitles::CONFIRM_CLEAR_DATA_VIEW);
        meanwhile();
        tap("reqestExtensionButton");
    }

    void releaseReply() {
        waitFor("the request", [this] { return portal.heldCount() == 1; });
        portal.release();
        waitForPortal();
    }

    VisitStepPages pages{*this};
};
