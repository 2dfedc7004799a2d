/*
 * Plays a rep's work by calling the models that the screens use. A planogram is selected first,
 * because later calls act on the model's selection; then forms, questions, photos and signoff
 * follow in the order of Stage, and the visit is saved. Forms and planograms share one way of
 * walking through questions. Uploading is separate: it starts one part at a time and waits for its
 * event on the bus.
 */
#include "support/PlanogramWork.h"

#include "events/ModelUpdateEvent.h"
#include "framework/Injector.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "support/Pictures.h"
#include "support/Testing.h"
#include "utils/ConversionUtil.h"
#include "utils/FormUtil.h"
#include "utils/SaveImageUtil.h"
#include "utils/parsing/ComputedAnswers.h"
#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

namespace {

// Turns a model's false into an exception that names the step, so a test stops where the work
// broke off.
void must(bool done, const std::string& step) {
    if (!done)
        throw std::runtime_error("Could not " + step);
}

} // namespace

PlanogramWork::PlanogramWork(Injector& injector)
    : _injector(injector),
      _bus(injector.get<EventBus>()),
      _planograms(injector.get<SelectedPlanogramModel>()),
      _forms(injector.get<SelectedFormModel>()) {}

// Each step looks at what is already done, so a second call with a later stage only adds what is
// missing. The comparisons rely on the order of the enum's values.
void PlanogramWork::work(const PlanogramPtr& planogram, Stage stage) {
    must(_planograms.setSelectedPlanogram(planogram), "select the planogram");

    for (const FormPtr& form : std::as_const(planogram->forms)) {
        if (stage >= Stage::FormsDone && !form->complete) {
            fillIn(form);
            must(_forms.completeSelectedForm(), "complete a form");
        }
    }
    if (stage >= Stage::QuestionsDone && !planogram->questionsComplete) {
        walkToTheEnd(_planograms);
        must(_planograms.saveSelectedPlanogram(), "save the planogram");
    }
    // Counts afresh after each photo. A minimum of 0 takes none, and one of 2.5 would take three.
    while (stage >= Stage::PhotosTaken &&
           double(_planograms.plainImages().size()) < planogram->projectMinimumPhotosRequired)
        must(_planograms.saveBitmapDataAsImage(jpeg(), {}), "save a photo");
    if (stage >= Stage::SignoffSkipped && planogram->signoffName.isEmpty()) {
        // Takes the first date on offer, or none when the planogram offers none.
        const auto date =
            planogram->signoffDates.isEmpty() ? std::nullopt : std::optional(planogram->signoffDates.first());
        must(stage == Stage::SignedOff ? _planograms.signoff(managerSignoff(*planogram), date, MINUTES)
                                       : _planograms.skipSignoff(date, MINUTES),
             "sign off");
    }
    // Runs for every stage, Selected included. The planogram holds its visit weakly, so the caller
    // has to keep the visit alive.
    must(_injector.get<SelectedScheduleModel>().saveSchedule(planogram->schedule.lock()), "save the visit");
}

// Afterwards the last planogram is the one selected.
void PlanogramWork::workVisit(const SchedulePtr& schedule, Stage stage) {
    for (const PlanogramPtr& planogram : std::as_const(schedule->details->planograms))
        work(planogram, stage);
}

// Follows the form's type: a scan form gets one scan, an audit a walk through the questions of
// each item, and any other form a count on its first item, which must exist.
void PlanogramWork::fillIn(const FormPtr& form) {
    must(_forms.setSelectedForm(form), "select a form");
    if (form->type == FormVO::SCAN_SCREEN_LABEL) {
        must(_forms.saveScan(SCAN), "save a scan");
    } else if (form->isAudit()) {
        for (const FormItemPtr& item : std::as_const(form->formItems)) {
            must(_forms.setSelectedFormItem(item), "select an item");
            walkToTheEnd(_forms, form->type == FormVO::UPC_LABEL);
        }
    } else {
        // An item without a range can only be ticked.
        FormItemVO& item = *form->formItems.constFirst();
        // An item with a range gets 2, one without gets 0.
        item.count = item.orderRange ? COUNT : 0;
    }
}

void PlanogramWork::walkToTheEnd(QuestionWalk& walk, bool resume) {
    // A null question marks the end. Questions that ask nothing are passed over without an answer,
    // and the walk is ended even if no question came up.
    for (QuestionPtr question = walk.startQuestions(resume); question; question = walk.getNextQuestion()) {
        if (!question->asksNothing())
            answer(walk, _firstLabel(walk));
    }
    must(walk.endQuestions(), "end the questions");
}

// Tries the offered answers by label, then falls back to the first one offered, and computes an
// answer only when the question offers none.
void PlanogramWork::answer(QuestionWalk& walk, const QString& label) {
    const QuestionPtr question = walk.currentQuestion();
    const QList<AnswerPtr>& offered = question->answers;
    const auto found = std::ranges::find_if(offered, [&](const AnswerPtr& each) { return each->label == label; });

    AnswerPtr given = found != offered.end() ? *found : offered.value(0);
    if (!given)
        given = ComputedAnswers::withLabel(question, label);
    // Matters for the fallback: a text question whose single answer has no label yet gets the
    // typed text here. The pointer is shared with the question's list, so the change shows there
    // too.
    given->label = label;
    must(!walk.answerCurrentQuestion(given).failed, "store an answer");
}

// Finds the label by question type. Not a plain lookup: for a photo question it also saves a
// picture.
QString PlanogramWork::_firstLabel(QuestionWalk& walk) {
    const QuestionPtr question = walk.currentQuestion();
    switch (question->questionTypeId) {
    case QuestionVO::QUESTION_TYPE_SELECT_NUMBERIC:
        return ConversionUtil::convertNumbericIntSelectStringToAnswers_toMap(question).labelAt(0);
    case QuestionVO::QUESTION_TYPE_SELECT_2_DECIMAL_PRICE:
        return ConversionUtil::convertNumbericFloatSelectStringToAnswers_toMap(question).labelAt(0);
    case QuestionVO::QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT:
        return ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(question).constFirst()->label.value_or("");
    case QuestionVO::QUESTION_TYPE_OPTIMIZED_PHOTO:
    case QuestionVO::QUESTION_TYPE_UNOPTIMIZED_PHOTO:
        // Has to come before the URL is read, as the answer's label is the URL of the image just
        // created.
        must(walk.saveBitmapDataAsImage(jpeg(), {.questionId = question->questionId}), "save a photo answer");
        return walk.lastCreatedImageUrl();
    default:
        // Text inputs are told by how the form element begins; what remains must offer at least
        // one answer.
        return question->formElement.startsWith(QuestionVO::TEXT_INPUT_ELEMENT)
                   ? TEXT
                   : question->answers.constFirst()->label.value_or("");
    }
}

bool PlanogramWork::upload(const PlanogramPtr& planogram) {
    // Starts one part and waits for either outcome. A reported failure gives false, while no
    // report at all throws.
    const auto send = [this](const std::function<void()>& start) {
        // Both logs listen before start() runs, so a result sent during the call is caught.
        EventLog sent(_bus, ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE);
        EventLog failed(_bus, ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED);
        start();
        must(waitUntil([&] { return !sent.events.isEmpty() || !failed.events.isEmpty(); }), "get a part's result");
        return failed.events.isEmpty();
    };

    must(_planograms.setSelectedPlanogram(planogram), "select the planogram");
    // Ends once no form is ready, which relies on a sent form no longer counting as ready.
    while (const FormPtr form = FormUtil::getNextReadyToLoad(planogram)) {
        _forms.setSelectedForm(form);
        if (!send([this] { _forms.submitForm(); }))
            return false;
    }
    // A copy, so the loop below keeps to this list even if the model's own changes while parts go
    // up.
    const QStringList photos = _planograms.images();
    // The questions go first; if they fail, no photo is sent, and the first failing photo stops
    // the rest.
    return send([this] { _planograms.submitQuestions(); }) && std::ranges::all_of(photos, [&](const QString& path) {
               return send([&] { _planograms.uploadImage(path); });
           });
}

QByteArray PlanogramWork::jpeg() {
    // Encoded by the app's own code, as a real photo would be.
    return SaveImageUtil::encode(markedPicture({64, 48}));
}

ManagerSignoff PlanogramWork::managerSignoff(const PlanogramVO& planogram) {
    // The title is empty when the planogram lists none.
    return {.name = MANAGER, .title = planogram.managerTitles.value(0), .signature = jpeg()};
}
