/*
 * Carries the work on a planogram between the models and the service: its forms, its questions and
 * its photos. A submit command takes the sender from the user model and starts a request; the
 * matching complete command logs the reply and reports success or failure to the model. Replies
 * bring along the form or planogram they were sent for, so they are credited to that one even if
 * the rep has since selected another.
 */
#include "controllers/PlanogramCommands.h"

#include "events/TrackingEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/UserModel.h"
#include "models/schedules/ScheduleStore.h"
#include "services/remote/DravlinService.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleVO.h"

void SetSelectedPlanogramCommand::execute(const PlanogramPtr& planogram) const {
    formModel.loadForms(planogram);
}

// The form's type picks the request. Any type not named here goes out as a scan form, so a new
// type needs its own branch before the last else. The scans come from the form model and not from
// the form.
void SubmitSelectedFormCommand::execute(const FormPtr& form) const {
    const UserVO user = userModel.sender();
    if (form->type == FormVO::ORDERS_LABEL)
        service.submitOrderForm(form, user);
    else if (form->type == FormVO::INVENTORY_LABEL)
        service.submitInventoryForm(form, user);
    else if (form->type == FormVO::OUT_OF_STOCK_LABEL)
        service.submitOutOfStockForm(form, user);
    else if (form->type == FormVO::RETURNS_LABEL)
        service.submitReturnsForm(form, user);
    else if (form->type == FormVO::UPC_LABEL)
        service.submitUpcForm(form, user);
    else if (form->type == FormVO::MUPC_LABEL)
        service.submitMupcForm(form, user);
    else
        service.submitScanForm(form, user, formModel.scans(), formModel.scanTimestamps());
}

void SubmitSelectedFormCompleteCommand::execute(const ServiceResponseEvent::FormSent& result) const {
    const FormPtr& form = result.extra.form;
    TrackingEvent::step(form->type + " Result", result.toString(ServiceResponseEvent::SELECTED_FORM_RESULT)).raise(bus);
    // Data in the reply is what counts as success. On failure the model also learns whether the
    // server answered at all, which separates a refusal from a lost connection.
    if (result.hasData())
        formModel.submitFormComplete(form);
    else
        formModel.submitFormFailed(form, result.errorText(), result.answered);
}

void SubmitQuestionsCommand::execute(const PlanogramPtr& planogram) const {
    service.submitQuestionsWorkorder(planogram, userModel.sender(), stateModel.latitude(), stateModel.longitude());
}

void SubmitQuestionsCompleteCommand::execute(const ServiceResponseEvent::Text& result) const {
    TrackingEvent::step("Submit Questions Result", result.toString(ServiceResponseEvent::QUESTIONS_WORKORDER_RESULT))
        .raise(bus);
    // Nothing is stored on failure, so no confirmation is kept for questions that were not
    // accepted.
    if (!result.hasData()) {
        planogramModel.submitQuestionsFailed(result.errorText(), result.answered);
        return;
    }
    // Kept before the questions count as sent: the app may end before the upload does, and the rep needs the number.
    // Should it not be stored, it still shows in this run.
    std::ignore = store.keepConfirmation(result.extra.schedule, result.data.value_or(QString()));
    planogramModel.submitQuestionsComplete(result.extra.planogram);
}

// A planogram must be selected, since the photo is filed under it. It refers to its schedule
// weakly, and lock yields null if the schedule is gone.
void UploadImageCommand::execute(const QString& path) const {
    const PlanogramPtr planogram = planogramModel.selectedPlanogram();
    service.uploadImage(path, planogram->schedule.lock(), userModel.sender(), planogram);
}

void UploadImageProgressCommand::execute(const UploadProgress& progress) const {
    planogramModel.uploadProgress(progress.sent, progress.total);
}

void UploadImageCompleteCommand::execute(const ServiceResponseEvent::Text& result) const {
    TrackingEvent::step("Upload Image Result", result.toString(ServiceResponseEvent::UPLOAD_IMAGE_RESULT)).raise(bus);
    // The model gets the file path back with the reply's text, so it can tell which photo was
    // sent.
    if (result.hasData())
        planogramModel.uploadImageComplete(result.extra.planogram, result.extra.filePath,
                                           result.data.value_or(QString()));
    else
        planogramModel.uploadImageFailed(result.errorText(), result.answered);
}
