#pragma once

#include "models/ApplicationStateModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "support/Pictures.h"
#include "support/pages/EntryPages.h"
#include "support/pages/FormPages.h"
#include "support/pages/PayrollPage.h"
#include "support/pages/PlanogramPages.h"
#include "support/pages/ScheduleListPage.h"
#include "support/pages/SignoffPage.h"
#include "support/pages/SummaryPage.h"
#include "support/pages/VisitStepPages.h"
#include "utils/FormUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/FormVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

/// A screen test with the pages of every screen of a visit at hand.
class VisitOnScreens : public DeviceTest {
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
    FormPages forms{*this};
    SignoffPage signoff{*this};
};
