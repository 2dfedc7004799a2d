/*
 * Fills in the summary of the selected form and, once the rep confirms, completes the form and
 * writes an entry about it to a file. A scan form also needs its screen picture saved, or the
 * confirmation does not succeed.
 */
#include "views/forms/mediators/ConfirmFormMediator.h"

#include "models/SelectedFormModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/remote/DravlinService.h"
#include "views/components/PortalText.h"
#include "views/device/AppWindow.h"
#include "views/forms/mediators/FormPhotos.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleVO.h"

namespace {

constexpr int PICTURE_SIZE = 800;

QString itemCountLabelOf(const FormVO& form) {
    if (form.isAudit())
        return "Items Audited:";
    return form.type == FormVO::INVENTORY_LABEL ? "Items In Stock:" : "Items Counted:";
}

// An audit counts the items whose questions are complete, any other form those whose count differs
// from the form's blank count. With 12 counted items of which 5 are still blank, the result is "7
// of 12".
QString itemCountOf(const FormVO& form) {
    const qsizetype filledIn = std::ranges::count_if(form.formItems, [&form](const FormItemPtr& item) {
        return form.isAudit() ? item->questionsComplete : item->count != form.blankCount();
    });
    return QString("%1 of %2").arg(filledIn).arg(form.formItems.size());
}

} // namespace

void ConfirmFormMediator::setViewOnce() {
    const FormPtr form = formModel.selectedForm();
    // The form holds its planogram weakly, so it may be gone. Without a planogram or schedule,
    // every field keeps its initial value.
    const PlanogramPtr planogram = form ? form->planogram.lock() : nullptr;
    const SchedulePtr schedule = scheduleModel.selectedSchedule();
    if (!planogram || !schedule)
        return;

    _formName = form->name.isEmpty() ? form->type : PortalText::shown(form->name);
    _itemCountLabel = itemCountLabelOf(*form);
    _itemCount = itemCountOf(*form);
    _isScanForm = form->type == FormVO::SCAN_SCREEN_LABEL;
    _planogramName = planogram->planoDescription;
    _storeName = schedule->storeName;
    _retailerName = schedule->retailerName;
    _scanCount = formModel.getScanCount();
}

void ConfirmFormMediator::confirm() {
    // Both are held before `finish` runs, so the entry can still be written if the selection
    // changes meanwhile.
    const FormPtr form = formModel.selectedForm();
    const SchedulePtr schedule = scheduleModel.selectedSchedule();
    // The picture is tried only after the form has been completed, and only for a scan form. The
    // entry is written only if `finish` returns true.
    if (finish([this] { return formModel.completeSelectedForm() && (!_isScanForm || _saveScreenPicture()); }))
        _service.writeToFile(_logEntryOf(*form), *schedule);
}

// Grabs the window as it is at that moment, so the summary must still be on screen.
bool ConfirmFormMediator::_saveScreenPicture() const {
    return _photos.save(_photos.create(_window.grab(), PICTURE_SIZE), {.confirmForm = true});
}

// Each known type adds its own data to the entry. Any other type leaves it with `formType` alone.
// The scans come from the model and not from `form`, so `form` must be the selected one.
RequestObject ConfirmFormMediator::_logEntryOf(const FormVO& form) const {
    RequestObject entry;
    entry.set("formType", form.type);
    if (form.type == FormVO::UPC_LABEL)
        return form.toUpcSendData(entry);
    if (form.type == FormVO::MUPC_LABEL)
        return form.toMupcSendData(entry);
    if (form.type == FormVO::INVENTORY_LABEL)
        return form.toInventorySendData(entry);
    if (form.type == FormVO::SCAN_SCREEN_LABEL)
        return form.toScanSendData(entry, formModel.scans(), formModel.scanTimestamps());
    return entry;
}
