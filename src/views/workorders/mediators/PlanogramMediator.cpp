/*
 * Turns the selected planogram into display texts and a menu of steps, and opens the step that is
 * chosen. setView() works the steps out anew from the planogram's flags, and the order of work
 * lies in their enabled flags. open() goes by the flag stored in the step, so the rules for what
 * may be opened stand in _stepsOf() alone.
 */
#include "views/workorders/mediators/PlanogramMediator.h"

#include "utils/FormUtil.h"
#include "views/components/PortalText.h"
#include "views/workorders/mediators/PhotoProgress.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ViewTitles.h"

#include <cmath>

namespace {

QString completeText(bool complete) {
    return complete ? "Complete" : "Incomplete";
}

QString statusText(bool complete) {
    return "Status: " + completeText(complete);
}

QString yesOrNo(bool yes) {
    return yes ? "Yes" : "No";
}

QString minutesText(double minutes) {
    // NaN stands for no value and shows as empty text, while 0 shows as "0 mins" and 12.5 as "12.5
    // mins".
    return std::isnan(minutes) ? QString() : QString("%1 mins").arg(minutes);
}

} // namespace

void PlanogramMediator::setView() {
    const PlanogramPtr planogram = _planogramModel.selectedPlanogram();
    _hasPlanogram = planogram != nullptr;
    // Without a planogram the fields below keep what they last held, so _hasPlanogram tells
    // whether they apply.
    if (!planogram)
        return;

    _title = PortalText::shown(planogram->planoDescription);
    _complete = completeText(planogram->complete);
    _popKitRequired = yesOrNo(planogram->projectShipPopKitRequired);
    _barcodeIdRequired = yesOrNo(planogram->projectBarcodeIdRequired);
    _completeDate = planogram->completeDate;
    _completeMinutes = minutesText(planogram->completeMinutes);
    _avgInstoreMinutes = minutesText(planogram->avgInstoreMinutes);
    _status = planogram->pogStatus;
    _menu->setItems(_stepsOf(planogram));
}

QList<PlanogramMediator::Step> PlanogramMediator::_stepsOf(const PlanogramPtr& planogram) const {
    QList<Step> steps;
    for (const FormPtr& form : std::as_const(planogram->forms)) {
        // Skipped forms take no row, so a row number is a place in the menu and not in
        // planogram->forms. With two forms of which the first is skipped, row 0 is the second form
        // and row 1 the work order.
        if (FormUtil::hasNothingToFillIn(form))
            continue;
        steps << Step{.label = form->name.isEmpty() ? form->type : PortalText::shown(form->name),
                      .message = statusText(form->complete),
                      // Closed along with the work order, which went up without it.
                      .enabled = !form->complete && !planogram->questionsSubmitted,
                      .done = form->complete,
                      .view = form->type,
                      .form = form};
    }

    // Questions that were ended may be walked again, until the signature closes them for good.
    const bool answered = planogram->questionsComplete;
    // The signature is looked for only once the questions are complete, so an image alone does not
    // count as signed off.
    const bool signedOff = answered && _planogramModel.checkIfSignatureImageExists();
    // Until the questions are complete, this step waits for all forms. A planogram without
    // questions goes straight to the signoff view.
    steps << Step{.label = "Work Order",
                  .message = statusText(signedOff),
                  .enabled = answered ? !signedOff : FormUtil::isAllFormsComplete(planogram),
                  .done = signedOff,
                  .view = planogram->questions.isEmpty() ? ViewTitles::SIGN_OFF_VIEW
                                                         : ViewTitles::QUESTIONS_AND_ANSWERS_VIEW};
    // Stays enabled when done, so finished pictures can be opened again.
    steps << Step{.label = "Pictures",
                  .message = photoProgress(_planogramModel),
                  .enabled = answered,
                  .done = answered && planogram->imagesComplete,
                  .view = ViewTitles::PHOTOS_VIEW};
    return steps;
}

ListRow PlanogramMediator::_describe(const Step& step) {
    ListRow row{.label = step.label, .message = step.message, .enabled = step.enabled, .ownWords = true};
    // Tested before enabled, because finished pictures are both and would otherwise get the arrow.
    if (step.done)
        row.decorator = "accept";
    else if (step.enabled)
        row.decorator = "arrowRight";
    return row;
}

void PlanogramMediator::open(int row) {
    // A row outside the menu gives a default Step, which is not enabled.
    const Step step = _menu->items().value(row);
    if (!step.enabled)
        return;

    // The work order and the pictures carry no form and move on directly. A form must first be
    // selected in the form model, or its view is not opened.
    if (!step.form || _formModel.setSelectedForm(step.form)) {
        stateModel.moveToView(step.view);
    } else {
        _errorText = "The work on this form could not be read from the device.";
        emit changed();
    }
}

void PlanogramMediator::returnToSummary() {
    stateModel.popAll(ViewTitles::SUMMARY_VIEW);
}

void PlanogramMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::PLANOGRAMS_LIST_VIEW);
}
