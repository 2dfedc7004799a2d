#include "shots/ShotTest.h"
#include "support/pages/FormPages.h"

using FormShots = FormPages<ShotTest>;

TEST_F(FormShots, Counts) {
    launchOnPlanogram();
    jumpToForm(FormVO::ORDERS_LABEL);
    countItem("Chicken", 4);
    countItem("Biscuits", 2);
    shot("Order");
    tap("calloutButton");
    shot("Order-Count");
    press(Qt::Key_Escape);
    tap("acceptButton");
    shot("ConfirmForm");

    jumpToForm(FormVO::INVENTORY_LABEL);
    countItem("Lamb", 7);
    findByBarcode("036000291452", "UPC-A");
    shot("Inventory");

    jumpToForm(FormVO::OUT_OF_STOCK_LABEL);
    toggleOutOfStock("Lamb");
    shot("OutOfStock");

    jumpToForm(FormVO::RETURNS_LABEL);
    shot("CreditsReturns");
    tap("skipButton");
    tapText("Manager declined");
    shot("SkipForm");
}

TEST_F(FormShots, Scans) {
    launchOnPlanogram();
    jumpToForm(FormVO::SCAN_SCREEN_LABEL);
    shot("ScanForm-Empty");
    typeScans({"471230010105", "471230010235", "471230010624"});
    takeScanFormPhoto(markedPicture({640, 480}));
    shot("ScanForm");
    tap("acceptButton");
    shot("ConfirmForm-Scans");
}

TEST_F(FormShots, Audits) {
    launchOnPlanogram();
    jumpToForm(FormVO::UPC_LABEL);
    auditItem("Chicken", {"Yes", "18.99"});
    shot("UpcAudit");
    tapText("Chicken");
    shot("UpcAudit-Question");

    jumpToForm(FormVO::MUPC_LABEL);
    auditItem("Dental", {"Endcap", "3"});
    shot("MupcAudit");
    tapText("Biscuits");
    shot("MupcAudit-Question");
}
