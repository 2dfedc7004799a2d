/*
 * Fills in each kind of form on a planogram and takes shots of the form, its dialogs and its
 * failure messages. The page object does the counting, scanning and auditing, and each test
 * launches afresh. Within a test the forms share one planogram, so what was entered earlier is
 * still there.
 */
#include "services/local/DatabaseConnection.h"
#include "shots/ShotTest.h"
#include "support/DatabaseFault.h"
#include "support/Pictures.h"
#include "support/pages/FormPages.h"
#include "vos/FormVO.h"

namespace {

class FormShots : public ShotTest {
protected:
    FormPages forms{*this};
};

} // namespace

TEST_F(FormShots, Counts) {
    forms.launchOnPlanogram();
    forms.jumpToForm(FormVO::ORDERS_LABEL);
    forms.countItem("Chicken", 4);
    forms.countItem("Biscuits", 2);
    shot("Order");
    tap("calloutButton");
    shot("Order-Count");
    // Closes the count callout, which would otherwise lie over the button tapped next.
    press(Qt::Key_Escape);
    tap("acceptButton");
    shot("ConfirmForm");

    forms.jumpToForm(FormVO::INVENTORY_LABEL);
    forms.countItem("Lamb", 7);
    forms.findByBarcode("036000291452", "UPC-A");
    shot("Inventory");

    forms.jumpToForm(FormVO::OUT_OF_STOCK_LABEL);
    forms.toggleOutOfStock("Lamb");
    shot("OutOfStock");
    {
        // The fault lasts as long as this object, so the block confines it to one count, and the
        // forms after it can be stored again.
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "formitems");
        forms.countItem("Dental", 4);
        shot("OutOfStock-NotStored");
    }

    forms.jumpToForm(FormVO::RETURNS_LABEL);
    shot("CreditsReturns");
    tap("skipButton");
    tapText("Manager declined");
    shot("SkipForm");
}

TEST_F(FormShots, Scans) {
    forms.launchOnPlanogram();
    forms.jumpToForm(FormVO::SCAN_SCREEN_LABEL);
    shot("ScanForm-Empty");
    forms.typeScans({"471230010105", "471230010235", "471230010624"});
    forms.takeScanFormPhoto(markedPicture({640, 480}));
    shot("ScanForm");
    tap("acceptButton");
    shot("ConfirmForm-Scans");
}

TEST_F(FormShots, Audits) {
    forms.launchOnPlanogram();
    forms.jumpToForm(FormVO::UPC_LABEL);
    forms.auditItem("Chicken", {"Yes", "18.99"});
    shot("UpcAudit");
    tapText("Chicken");
    shot("UpcAudit-Question");

    forms.jumpToForm(FormVO::MUPC_LABEL);
    forms.auditItem("Dental", {"Endcap", "3"});
    shot("MupcAudit");
    tapText("Biscuits");
    shot("MupcAudit-Question");
}
