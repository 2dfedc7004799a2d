/*
 * Registers the screens on which forms are filled in, each call tying a mediator type to a view
 * name and the title it goes under. Most entries use the FormVO labels, the same constants that
 * SubmitSelectedFormCommand compares with a form's type. A form type added here without a branch
 * there would be submitted as a scan form.
 */
#include "app/screens/Screens.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedScheduleModel.h"
#include "platform/Dialogs.h"
#include "services/local/DatabaseConnection.h"
#include "services/remote/DravlinService.h"
#include "views/device/AppWindow.h"
#include "views/device/PictureSource.h"
#include "views/forms/mediators/AuditListMediator.h"
#include "views/forms/mediators/AuditQuestionsMediator.h"
#include "views/forms/mediators/ConfirmFormMediator.h"
#include "views/forms/mediators/CountMediators.h"
#include "views/forms/mediators/FormPhotos.h"
#include "views/forms/mediators/ScanScreenFormMediator.h"
#include "views/forms/mediators/SkipMediator.h"
#include "vos/FormVO.h"
#include "vos/ViewTitles.h"

void mapFormScreens(ScreenMap& screens) {
    screens.map<OrderMediator>("OrderView", {FormVO::ORDERS_LABEL});
    screens.map<InventoryMediator>("InventoryView", {FormVO::INVENTORY_LABEL});
    screens.map<OutOfStockMediator>("OutOfStockView", {FormVO::OUT_OF_STOCK_LABEL});
    screens.map<CreditsReturnsMediator>("CreditsReturnsView", {FormVO::RETURNS_LABEL});
    screens.map<UpcPart1Mediator>("UpcPart1View", {FormVO::UPC_LABEL});
    screens.map<EdfPart1Mediator>("EdfPart1View", {FormVO::MUPC_LABEL});
    // The second parts go under titles of their own, so in this table UPC_LABEL and MUPC_LABEL
    // stand for the first parts alone.
    screens.map<UpcPart2Mediator>("UpcPart2View", {ViewTitles::UPC_PART_2_VIEW});
    screens.map<EdfPart2Mediator>("EdfPart2View", {ViewTitles::MUPC_PART_2_VIEW});
    // A form with this label matches no branch in SubmitSelectedFormCommand and falls to its last
    // one, which sends the scans with their timestamps.
    screens.map<ScanScreenFormMediator>("ScanScreenFormView", {FormVO::SCAN_SCREEN_LABEL});
    screens.map<SkipMediator>("SkipView", {ViewTitles::SKIP_VIEW});
    screens.map<ConfirmFormMediator>("ConfirmFormView", {ViewTitles::CONFIRM_FORM_VIEW});
}
