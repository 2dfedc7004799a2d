/*
 * Turns the selected visit into a list of functions, each of which does one piece of work through
 * the app's models and tells whether it succeeded. The constructor builds the list planogram by
 * planogram, with the payroll last, and take runs one entry by its index. The steps hold the
 * injector and the visit's shared objects, some of them through this object, which therefore has
 * to outlive them. To show what is stored, state reads the visit, the scans table and the photo
 * files back into text.
 */
#include "stress/ScriptedVisit.h"

#include "framework/Injector.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/ScansDatabase.h"
#include "stress/Evidence.h"
#include "support/PlanogramWork.h"
#include "utils/FileUtil.h"
#include "utils/FormUtil.h"
#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

namespace {

// No answer at all reads as "-", and an answer without a label as an empty text, so the two stay
// distinct in the state.
QString labelOf(const AnswerPtr& answer) {
    return answer ? answer->label.value_or("") : "-";
}

QString stateOf(const FormVO& form) {
    QStringList facts{form.type, form.complete ? "complete" : "open", form.submitted ? "sent" : "unsent"};
    for (const FormItemPtr& item : form.formItems) {
        facts << QString::number(item->count);
        for (const AnswerSetPtr& set : std::as_const(item->answerSets))
            std::ranges::transform(std::as_const(set->answers), std::back_inserter(facts), labelOf);
    }
    return facts.join(' ');
}

} // namespace

portal::VisitSize ScriptedVisit::size() {
    return {.planograms = 2,
            .questions = 3,
            .photos = 1,
            .forms = {"pf", "inv", "of", "rf", "edf", "uf", "scanscreen"},
            .items = 2};
}

const QList<QByteArray>& ScriptedVisit::photos() {
    // As long as a camera's, so that a kill can fall into the writing of one.
    const auto photo = [](char filler) { return PlanogramWork::jpeg() + QByteArray(300'000, filler); };
    // Built once and then shared. The fillers make the contents differ, so that the digests in the
    // state tell the photos apart. The first two are saved as photos and the last serves as the
    // signature.
    static const QList<QByteArray> photos{photo('a'), photo('b'), photo('c')};
    return photos;
}

// A visit has to be selected beforehand, with its details loaded, for they are read at once.
ScriptedVisit::ScriptedVisit(Injector& injector)
    : _injector(injector), _visit(injector.get<SelectedScheduleModel>().selectedSchedule()) {
    // This order fixes the step numbers: forms, then questions, then photos and signoff, for one
    // planogram after the other. A number means the same step after a restart only if the lists
    // come back in the same order.
    for (const PlanogramPtr& planogram : std::as_const(_visit->details->planograms)) {
        // As the rep finds it on opening it.
        if (!_injector.get<SelectedPlanogramModel>().setSelectedPlanogram(planogram))
            throw std::runtime_error("Could not read a planogram");
        for (const FormPtr& form : std::as_const(planogram->forms))
            _addForm(planogram, form);
        _addQuestions(planogram);
        _addPhotosAndSignoff(planogram);
    }
    // The payroll belongs to the visit and not to a planogram, so this step is appended directly,
    // without the selecting and saving that _add puts around the others.
    _steps << [this] {
        _visit->details->teamMembers.constFirst()->timeWorked = 2 * PlanogramWork::MINUTES;
        return _injector.get<SelectedScheduleModel>().confirmPayroll("Busy day");
    };
}

void ScriptedVisit::take(qsizetype step) {
    if (!_steps.at(step)())
        throw std::runtime_error("Could not take step " + std::to_string(step));
}

void ScriptedVisit::_addForm(const PlanogramPtr& planogram, const FormPtr& form) {
    SelectedFormModel* forms = &_injector.get<SelectedFormModel>();
    if (form->type == FormVO::SCAN_SCREEN_LABEL) {
        // Two scans make two steps, and the completion below a third.
        for (const int item : {1, 2})
            _add(planogram,
                 [=] { return forms->setSelectedForm(form) && forms->saveScan(portal::generatedUpc(item)); });
    }
    // An audit form gets a step for each item before the one that completes it. Each selects the
    // form and the item anew, since nothing is selected after a restart.
    for (const FormItemPtr& item : form->isAudit() ? form->formItems : QList<FormItemPtr>()) {
        _add(planogram, [=, this] {
            if (!forms->setSelectedForm(form) || !forms->setSelectedFormItem(item))
                return false;
            PlanogramWork(_injector).walkToTheEnd(*forms);
            return true;
        });
    }
    _add(planogram, [=] {
        if (!forms->setSelectedForm(form))
            return false;
        // Items with an order range are numbered upwards and the others get 0: with ranges on the
        // first and third of three items, the counts are 1, 0 and 2. Audit forms were filled in by
        // the steps before and are left alone.
        int count = 0;
        for (const FormItemPtr& item : form->isAudit() ? QList<FormItemPtr>() : form->formItems)
            item->count = item->orderRange ? ++count : 0;
        return forms->completeSelectedForm();
    });
}

void ScriptedVisit::_addQuestions(const PlanogramPtr& planogram) {
    SelectedPlanogramModel* model = &_injector.get<SelectedPlanogramModel>();
    for (qsizetype index = 0; index < planogram->questions.size(); ++index) {
        _add(planogram, [=] {
            // Starts over and moves on as often as the index says, so the step for the third
            // question passes two and needs no position left by an earlier step. The answers
            // alternate: Yes, No, Yes.
            model->startQuestions();
            for (qsizetype passed = 0; passed < index; ++passed)
                model->getNextQuestion();
            PlanogramWork::answer(*model, index % 2 == 0 ? "Yes" : "No");
            return true;
        });
    }
    _add(planogram, [=] { return model->endQuestions() && model->saveSelectedPlanogram(); });
}

void ScriptedVisit::_addPhotosAndSignoff(const PlanogramPtr& planogram) {
    SelectedPlanogramModel* model = &_injector.get<SelectedPlanogramModel>();
    for (const int photo : {0, 1})
        _add(planogram, [=] { return model->saveBitmapDataAsImage(photos()[photo], {}); });
    // Has to come after the steps that save photos, as constFirst needs a list that is not empty.
    _add(planogram, [=] { return model->deleteImage(model->images().constFirst()); });
    _add(planogram, [=] {
        ManagerSignoff manager = PlanogramWork::managerSignoff(*planogram);
        manager.signature = photos().last();
        return model->signoff(manager, planogram->signoffDates.value(0), PlanogramWork::MINUTES);
    });
}

// Wraps a step so that its planogram is selected before it and the schedule saved after it. If the
// selection or the step fails, nothing is saved here and take throws.
void ScriptedVisit::_add(const PlanogramPtr& planogram, const Step& step) {
    _steps << [=, this] {
        auto& planograms = _injector.get<SelectedPlanogramModel>();
        if (planograms.selectedPlanogram() != planogram && !planograms.setSelectedPlanogram(planogram))
            return false;
        // No transaction is opened here: each step has to be whole by the models' own doing.
        return step() && _injector.get<SelectedScheduleModel>().saveSelectedSchedule();
    };
}

QString ScriptedVisit::state() const {
    QStringList facts;
    for (const PlanogramPtr& planogram : std::as_const(_visit->details->planograms))
        facts << _stateOf(planogram);
    // Hours entered without a confirmed payroll do not show up in the state.
    if (_visit->payrollComplete)
        facts << QString("payroll %1 %2 %3")
                     .arg(_visit->details->teamMembers.constFirst()->timeWorked)
                     .arg(_visit->payrollComments, _visit->payrollSubmitted ? "sent" : "unsent");
    if (_visit->summary && _visit->summary->readyForUpload())
        facts << "ready for upload";
    return facts.join("; ");
}

QStringList ScriptedVisit::_stateOf(const PlanogramPtr& planogram) const {
    QStringList facts{planogram->planoDescription};
    for (const FormPtr& form : std::as_const(planogram->forms))
        facts << stateOf(*form);
    for (const ScanTO& row : _injector.get<ScansDatabase>().selectAllByPlanogram(*planogram->planogramKey()))
        facts << "scan " + row.scan;
    for (const QuestionPtr& question : std::as_const(planogram->questions))
        facts << "answer " + labelOf(question->answer);
    if (planogram->questionsComplete)
        facts << (planogram->questionsSubmitted ? "questions sent" : "questions complete");
    // The digest identifies a photo by its content, while the path tells whether it was uploaded.
    for (const QString& path : FormUtil::getImages(FormUtil::getPhotoFolder(_injector.get<FileUtil>(), planogram)))
        facts << "photo " + digestOfFile(path) + (PhotoFileName::isUploaded(path) ? " sent" : "");
    if (!planogram->signoffName.isEmpty())
        facts << QString("signed %1 %2").arg(planogram->signoffName).arg(planogram->selectedTotalTeamMinutes);
    return facts;
}
