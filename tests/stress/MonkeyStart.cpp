/*
 * Sets up the state from which a random episode begins. The device gets its camera and pictures
 * before the launch; after the sign-in a screen is drawn, then a visit that suits it, which is
 * usually worked up to a random stage, and at last the screen is opened with its data. The order
 * matters, since the visit depends on the screen, and the data on both.
 */
#include "models/ApplicationStateModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "stress/Monkey.h"
#include "support/FinishedVisit.h"
#include "support/Pictures.h"
#include "views/navigation/ScreenTable.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

namespace {

/// The type of form that the screen with this title works on; empty for the screens that take any, and for all others.
QString formTypeOf(const QString& title) {
    // These two screens are not titled like their form, so they are mapped by hand. The titles in
    // the list below are themselves the type.
    if (title == ViewTitles::UPC_PART_2_VIEW)
        return FormVO::UPC_LABEL;
    if (title == ViewTitles::MUPC_PART_2_VIEW)
        return FormVO::MUPC_LABEL;
    const QStringList types{FormVO::ORDERS_LABEL,     FormVO::INVENTORY_LABEL, FormVO::OUT_OF_STOCK_LABEL,
                            FormVO::RETURNS_LABEL,    FormVO::UPC_LABEL,       FormVO::MUPC_LABEL,
                            FormVO::SCAN_SCREEN_LABEL};
    return types.contains(title) ? title : QString();
}

} // namespace

// A blind walk from the login would seldom get as far as a form, and never to an upload.
void Monkey::_prepare() {
    device.camera.supported = !_oneIn(8);
    device.camera.scene = markedPicture({240, 320});
    addToCameraRoll("shelf.jpg", markedPicture({320, 240}));
    launch();
    // One episode in 25 stops here, with nobody signed in and no visit selected.
    if (_oneIn(25))
        return _note("start at the login");
    signIn();

    // Where the work is done comes up more often, and the many portal pages are one tap from the main menu.
    QStringList titles{ViewTitles::MAIN_MENU_VIEW, ViewTitles::SCHEDULE_LIST_VIEW};
    // Together with an entry in the table, this puts each of the three in the list six times.
    for (int weight = 0; weight < 5; ++weight)
        titles << ViewTitles::SUMMARY_VIEW << ViewTitles::PLANOGRAM_VIEW << ViewTitles::QUESTIONS_AND_ANSWERS_VIEW;
    for (const auto& [title, view] : get<ScreenTable>().views.asKeyValueRange()) {
        if (view != "WebView")
            titles << title;
    }
    // The draw goes by position, so sorting makes it independent of the order in which the table
    // yields its titles. Without it the same seed might open another screen.
    titles.sort();
    const QString title = _anyOf(titles);

    if (_oneIn(3)) {
        // Done before the visit of the episode is prepared, so that the latter is selected last.
        for (const char* name : {"cards", "snacks", "snacks-again"}) {
            selectVisit(name);
            finishSelectedVisit(app->context().injector, Stage::SignoffSkipped);
        }
        _note("start with three visits that await their signoff");
    }
    // A repeated name is drawn more often: "steps" in 3 of 17 cases, "quick" in 1.
    const QStringList visits{"quick",  "questions", "questions", "questions",    "forms",      "forms",
                             "steps",  "steps",     "steps",     "completed",    "cards",      "snacks",
                             "online", "not-lead",  "future",    "no-questions", "unconfirmed"};
    // A screen for one type of form gets the visit "forms", because _openWithItsData() reads the
    // items of a matching form without a test for null.
    const SchedulePtr visit = _prepareVisit(formTypeOf(title).isEmpty() ? _anyOf(visits) : "forms");
    _note("start on " + title);
    _openWithItsData(title, visit);
}

SchedulePtr Monkey::_prepareVisit(const QString& name) {
    SchedulePtr visit = selectVisit(name);
    const QList<PlanogramPtr>& planograms = visit->details->planograms;
    // A third of the visits are merely selected; the others draw evenly from the first stage up to
    // and including SignedOff, hence the + 1. This relies on stages numbered from 0 without gaps.
    const Stage stage = _oneIn(3) ? Stage::Selected : Stage(_below(int(Stage::SignedOff) + 1));
    _note(QString("start with \"%1\" at stage %2").arg(name).arg(int(stage)));
    // With no planogram there is nothing to work on, and _anyOf() needs a list that is not empty.
    if (planograms.isEmpty())
        return visit;

    // In one of three cases a single planogram is worked on and the others are left alone, which
    // gives a visit that is partly done.
    if (_oneIn(3))
        PlanogramWork(app->context().injector).work(_anyOf(planograms), stage);
    else
        finishSelectedVisit(app->context().injector, stage);
    return visit;
}

void Monkey::_openWithItsData(const QString& title, const SchedulePtr& visit) {
    const PlanogramPtr planogram = get<SelectedPlanogramModel>().selectedPlanogram();
    QList<FormPtr> forms = planogram ? planogram->forms : QList<FormPtr>();
    const QString type = formTypeOf(title);
    // An empty type keeps every form, so screens without a type of their own get any form of the
    // planogram.
    forms.removeIf([&](const FormPtr& form) { return !type.isEmpty() && form->type != type; });
    const FormPtr form = forms.isEmpty() ? nullptr : _anyOf(forms);
    // Also set when there is no form, so that the model does not keep an earlier one.
    get<SelectedFormModel>().setSelectedForm(form);

    // A screen that expects something else has to cope with getting nothing.
    ViewData data;
    if (title == ViewTitles::SUMMARY_VIEW || title == ViewTitles::UPLOADING_VIEW)
        data = visit;
    else if (title == ViewTitles::PLANOGRAM_VIEW && planogram)
        data = planogram;
    else if (title == ViewTitles::UPC_PART_2_VIEW || title == ViewTitles::MUPC_PART_2_VIEW)
        data = _anyOf(form->formItems);
    else if (title == ViewTitles::TEAM_VIEW && !visit->details->teamMembers.isEmpty())
        data = _anyOf(visit->details->teamMembers);

    auto& state = get<ApplicationStateModel>();
    // Builds the stack of views that going back will walk through: the list at the bottom, then
    // the planogram if there is one, then the screen. The summary and the upload belong to the
    // whole visit and go straight on top of the list.
    state.popAll(ViewTitles::SCHEDULE_LIST_VIEW);
    if (planogram && title != ViewTitles::SUMMARY_VIEW && title != ViewTitles::UPLOADING_VIEW)
        state.moveToView(ViewTitles::PLANOGRAM_VIEW, planogram);
    state.moveToView(title, data);
}
