/*
 * Offers the selected form's reasons for skipping, marks the picked one and completes the form
 * with it through finish.
 */
#include "views/forms/mediators/SkipMediator.h"

#include "models/SelectedFormModel.h"
#include "vos/FormVO.h"

void SkipMediator::setViewOnce() {
    if (const FormPtr form = formModel.selectedForm())
        _reasons->setItems(form->skipReportingReasons);
}

void SkipMediator::pick(int row) {
    _reasons->select(row);
    // Redraws the whole list, because the row picked before must lose its check mark.
    _reasons->refresh();
}

void SkipMediator::accept() {
    // Nothing happens until a reason has been picked.
    if (const LabelValueVO* reason = _reasons->selected())
        finish([&] { return formModel.skipSelectedForm(*reason); });
}

ListRow SkipMediator::_describe(const LabelValueVO& reason) const {
    const LabelValueVO* picked = _reasons->selected();
    return {.label = reason.label, .icon = {}, .decorator = picked && *picked == reason ? "checked" : "unchecked"};
}
