/*
 * Holds what the forms' first screens share: the form they work on, the scanner's shutdown and the
 * moves to the skip and confirm screens.
 */
#include "views/forms/mediators/FormMediatorBase.h"

#include "models/SelectedFormModel.h"
#include "views/device/ScannerUtil.h"
#include "vos/FormVO.h"
#include "vos/ViewTitles.h"

// An empty form stands in when none is selected, so the methods can use the pointer without a null
// check.
FormMediatorBase::FormMediatorBase(FormContext& context)
    : ViewMediatorBase(context.mediatorContext),
      formModel(context.formModel),
      scanner(context.scanner),
      vibrator(context.vibrator),
      form(formModel.selectedForm() ? formModel.selectedForm() : std::make_shared<FormVO>()) {}

bool FormMediatorBase::skippable() const {
    return form->skippable;
}

bool FormMediatorBase::hasScanner() const {
    return scanner.isSupported();
}

void FormMediatorBase::skip() {
    stateModel.moveToView(ViewTitles::SKIP_VIEW);
}

void FormMediatorBase::accept() {
    stateModel.moveToView(ViewTitles::CONFIRM_FORM_VIEW);
}

// An override has to call this one too, or the scanner is not stopped when the screen goes.
void FormMediatorBase::onRemove() {
    scanner.stopScanner();
}
