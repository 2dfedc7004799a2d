/*
 * Registers the screens for carrying out a workorder, from the precall through planograms,
 * questions, photos, payroll and signoff to the upload, and then the checklist, pack list and pick
 * list. Each call ties one mediator type to one view name and one title. The calls follow the
 * course of the work for the reader; each names its screen in full and uses nothing from the call
 * before.
 */
#include "app/screens/Screens.h"
#include "views/questions/mediators/QuestionsAndAnswersMediator.h"
#include "views/workorders/mediators/ChecklistMediator.h"
#include "views/workorders/mediators/ComponentsMediator.h"
#include "views/workorders/mediators/ConfirmPayrollMediator.h"
#include "views/workorders/mediators/IvrMediator.h"
#include "views/workorders/mediators/PackListMediator.h"
#include "views/workorders/mediators/PayrollMediator.h"
#include "views/workorders/mediators/PhotosMediator.h"
#include "views/workorders/mediators/PickListMediator.h"
#include "views/workorders/mediators/PlanogramListMediator.h"
#include "views/workorders/mediators/PlanogramMediator.h"
#include "views/workorders/mediators/PrecallMediator.h"
#include "views/workorders/mediators/SignoffMediator.h"
#include "views/workorders/mediators/UploadCompleteMediator.h"
#include "views/workorders/mediators/UploadMediator.h"
#include "vos/ViewTitles.h"

void mapWorkorderScreens(ScreenMap& screens) {
    screens.map<PrecallMediator>("PrecallView", {ViewTitles::PRECALL_VIEW});
    screens.map<ComponentsMediator>("ComponentsView", {ViewTitles::COMPONENTS_VIEW});
    screens.map<IvrMediator>("IvrView", {ViewTitles::IVR_VIEW});
    screens.map<PlanogramListMediator>("PlanogramListView", {ViewTitles::PLANOGRAMS_LIST_VIEW});
    screens.map<PlanogramMediator>("PlanogramView", {ViewTitles::PLANOGRAM_VIEW});
    // The only mediator here that comes from the questions folder and not from workorders.
    screens.map<QuestionsAndAnswersMediator>("QuestionsAndAnswersView", {ViewTitles::QUESTIONS_AND_ANSWERS_VIEW});
    screens.map<PhotosMediator>("PhotosView", {ViewTitles::PHOTOS_VIEW});
    // The title has the WO_ prefix because PAYROLL_VIEW is already taken by a page of the web view
    // in the general screens.
    screens.map<PayrollMediator>("PayrollView", {ViewTitles::WO_PAYROLL_VIEW});
    screens.map<ConfirmPayrollMediator>("ConfirmPayrollView", {ViewTitles::CONFIRM_PAYROLL_VIEW});
    screens.map<SignoffMediator>("SignoffView", {ViewTitles::SIGN_OFF_VIEW});
    // Progress and completion are two screens with separate titles, so the end of an upload is a
    // change of screen.
    screens.map<UploadMediator>("UploadView", {ViewTitles::UPLOADING_VIEW});
    screens.map<UploadCompleteMediator>("UploadCompleteView", {ViewTitles::UPLOAD_COMPLETE_VIEW});

    screens.map<ChecklistMediator>("ChecklistView", {ViewTitles::CHECKLIST_VIEW});
    screens.map<PackListMediator>("PackListView", {ViewTitles::PACK_LIST_VIEW});
    screens.map<PickListMediator>("PickListView", {ViewTitles::PICK_LIST_VIEW});
}
