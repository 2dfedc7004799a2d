#include "shots/ShotTest.h"
#include "support/PlanogramWork.h"
#include "support/pages/PayrollPage.h"
#include "vos/ViewTitles.h"

using VisitStepShots = ShotTest;

TEST_F(VisitStepShots, Payroll) {
    launch();
    signIn();
    PlanogramWork(app->context().injector).workVisit(selectVisit("steps"), Stage::SignedOff);

    PayrollPage page(*this);
    openScreen(ViewTitles::WO_PAYROLL_VIEW);
    page.allocate("Dana Whitlock", 9);
    page.allocate("Mateo", 6);
    shot("Payroll");
    page.allocate("Priya", 5);
    page.accept("Priya left early for another store.");
    shot("ConfirmPayroll");
}
