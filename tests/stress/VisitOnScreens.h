#pragma once

#include "support/pages/EntryPages.h"
#include "support/pages/FormPages.h"
#include "support/pages/PayrollPage.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SignoffPage.h"
#include "support/pages/SummaryPage.h"
#include "support/pages/VisitStepPages.h"
#include "utils/ServiceConfigUtil.h"

/// A screen test with the pages of every screen of a visit at hand.
class VisitOnScreens : public SignoffPage<FormPages<DeviceTest>> {
protected:
    using Config = ServiceConfigUtil;

    /// The terms are accepted without a window, which spares the test the web engine.
    void launchSignedIn() {
        startApp();
        signIn();
        launch();
        signIn();
    }

    EntryPages entry{*this};
    ScheduleListPage list{*this};
    SummaryPage summary{*this};
    VisitStepPages steps{*this};
    PlanogramPages planogram{*this};
    PayrollPage payroll{*this};
};
