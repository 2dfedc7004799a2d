#include "models/SelectedPlanogramModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "models/planogram/PlanogramStore.h"
#include "services/local/Transaction.h"
#include "utils/FormUtil.h"
#include "utils/PhotoFileName.h"
#include "vos/AnswerVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/SignoffEntries.h"

namespace {

constexpr int NO_MINUTES = -1;
constexpr QLatin1StringView UNREADABLE{"The work on this planogram could not be read from the device."};

} // namespace

SelectedPlanogramModel::SelectedPlanogramModel(EventBus& bus, DatabaseConnection& connection, PlanogramStore& store,
                                               const FileUtil& files)
    : QuestionWalk(bus), _connection(connection), _store(store), _files(files) {}

bool SelectedPlanogramModel::setSelectedPlanogram(const PlanogramPtr& planogram) {
    _select(planogram);
    // This restores the forms.
    _bus.dispatch(SetDataEvent::SET_SELECTED_PLANOGRAM, _planogram);

    // A form that could not be read looks untouched, so the upload would pass it over and then delete it.
    _restored =
        loadPlanogram(_schedule, _planogram) && std::ranges::all_of(std::as_const(_planogram->forms), &FormVO::loaded);
    if (_restored) {
        _photos.restoreSetAside();
        _removeStrayPhotos();
        _recount();
        // The counts follow from what is stored already, so nothing is lost if the row cannot be brought up to date.
        std::ignore = _store.save(*_planogram);
    }

    const bool succeeded = _restored || !_planogram;
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_CHANGE, _planogram);
    return succeeded;
}

bool SelectedPlanogramModel::saveSelectedPlanogram() {
    return _write([](Transaction&) { return true; });
}

void SelectedPlanogramModel::clearData() {
    _select(nullptr);
    _lastCreatedImageUrl.clear();
    _loading = false;
    // The marks stay, for the files that they stand for: when this rep comes back, those photos have been sent. A file
    // written later at the same path takes the mark off.
}

bool SelectedPlanogramModel::loadPlanogram(const SchedulePtr& schedule, const PlanogramPtr& planogram) {
    if (!schedule || !planogram)
        return false;

    planogram->schedule = schedule;
    const bool restored = _store.restore(*planogram) && loadQuestions(planogram, planogram->questions);
    if (planogram->projectMinimumPhotosRequired == 0)
        planogram->imagesComplete = true;
    return restored;
}

bool SelectedPlanogramModel::loadPlanograms(const SchedulePtr& schedule, const ScheduleDetailsPtr& details,
                                            const PlanogramPtr& open) {
    bool restored = true;
    for (const PlanogramPtr& planogram : details ? details->planograms : QList<PlanogramPtr>()) {
        if (planogram != open)
            restored = loadPlanogram(schedule, planogram) && restored;
    }
    return restored;
}

bool SelectedPlanogramModel::loadQuestions(const PlanogramPtr& planogram, const QList<QuestionPtr>& questions) {
    return planogram && _store.restoreAnswers(*planogram, questions);
}

bool SelectedPlanogramModel::loadQuestion(const PlanogramPtr& planogram, const QuestionPtr& question) {
    return question && loadQuestions(planogram, {question});
}

void SelectedPlanogramModel::_select(const PlanogramPtr& planogram) {
    _planogram = planogram;
    _schedule = _planogram ? _planogram->schedule.lock() : nullptr;
    _restored = false;
    _photos = PhotoFolder(FormUtil::getPhotoFolder(_files, _planogram));
    _uploadPercentage = 0;

    _setQuestions(_planogram ? _planogram->questions : QList<QuestionPtr>());
    _questionsById.clear();
    for (const QuestionPtr& question : questions())
        _questionsById.insert(question->questionId, question);
}

void SelectedPlanogramModel::_removeStrayPhotos() {
    const auto answers = [](const QString& path) {
        return PhotoFileName::parse(path).questionId != PhotoFileName::NO_QUESTION;
    };
    // Read only when a photo answers a question. Answers that cannot be read may well include its own.
    const auto answered = std::ranges::any_of(images(), answers) ? _store.answeredQuestions(*_planogram) : std::nullopt;
    const FormPtr scans = FormUtil::getFormByLabel(_planogram, FormVO::SCAN_SCREEN_LABEL);

    // Each is written ahead of its row, in one transaction. Left by a kill in between, a signature would close the work
    // order unsigned, and a question's photo or a form's picture would go up beside the one that the rep takes again.
    _photos.removeIf([&](const PhotoFileName& name) {
        return (name.signature && _planogram->signoffName.isEmpty()) ||
               (name.confirmForm && scans && !scans->complete) ||
               (name.questionId != PhotoFileName::NO_QUESTION && answered && !answered->contains(name.questionId));
    });
}

void SelectedPlanogramModel::_recount() {
    _planogram->formsCompleteCount = FormUtil::countCompleteForms(*_planogram);
    // A minimum that is not a number is never reached.
    _planogram->imagesComplete = double(plainImages().size()) >= _planogram->projectMinimumPhotosRequired;
}

bool SelectedPlanogramModel::_write(const std::function<bool(Transaction&)>& change) {
    Transaction transaction(_connection);
    if (!_restored)
        return false;

    transaction.restoreOnRollback(_planogram);
    if (!change(transaction))
        return false;
    _recount();
    return _store.save(*_planogram) && transaction.commit();
}

// The questions

bool SelectedPlanogramModel::endQuestions() {
    if (!_planogram)
        return false;
    _stopWalking();
    _setQuestionsComplete(true);
    return true;
}

void SelectedPlanogramModel::_beginPass(bool /*resume*/) {
    _setQuestionsComplete(false);
}

AnswerPtr SelectedPlanogramModel::_keptAnswer() const {
    return currentQuestion()->answer;
}

bool SelectedPlanogramModel::_keepAnswer(const AnswerPtr& answer) {
    const QuestionPtr question = currentQuestion();
    // With the planogram's row, so that a restart cannot bring back the minutes and the end of the walk.
    return _write([&](Transaction& transaction) {
        transaction.restoreOnRollback(_planogram->signoffEnteredValues);
        transaction.onRollback([this, planogram = _planogram, question, before = question->answer] {
            question->answer = before;
            // The caller may have typed over the label of that very object.
            loadQuestion(planogram, question);
        });

        question->answer = answer;
        // The answers bound the minutes that may be chosen, so the signoff asks for them again.
        _planogram->selectedTotalTeamMinutes = NO_MINUTES;
        if (_planogram->signoffEnteredValues)
            _planogram->signoffEnteredValues->selectedTotalTeamMinutes = NO_MINUTES;
        _planogram->questionsComplete = false;
        return !answer->label || _store.saveAnswer(*_planogram, *question, *answer);
    });
}

void SelectedPlanogramModel::_clearAnswer() {
    currentQuestion()->answer = nullptr;
}

QuestionPtr SelectedPlanogramModel::_questionAfter(AnswerVO& answer) const {
    answer.gotoQuestion = getQuestionById(answer.gotoQuestionId);
    return answer.gotoQuestion.lock();
}

void SelectedPlanogramModel::_setQuestionsComplete(bool complete) {
    _planogram->questionsComplete = complete;
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_QUESTIONS_STATUS_CHANGE, complete);
}

// The photos

const QStringList& SelectedPlanogramModel::getImages() {
    _photos.refresh();
    return images();
}

bool SelectedPlanogramModel::checkIfSignatureImageExists() const {
    return FormUtil::signatureImageExists(images());
}

bool SelectedPlanogramModel::saveBitmapDataAsImage(const QByteArray& jpeg, const PhotoFileName& name) {
    return _write([&](Transaction& transaction) {
        const QString path = _photos.add(jpeg, name);
        if (path.isEmpty())
            return false;

        transaction.onRollback([this, path, before = _lastCreatedImageUrl] {
            QFile::remove(path);
            _photos.refresh();
            _lastCreatedImageUrl = before;
        });
        _lastCreatedImageUrl = path;
        _uploadedButNotRenamed.remove(path);
        return true;
    });
}

bool SelectedPlanogramModel::deleteImage(QString path) {
    return _write([&](Transaction& transaction) {
        transaction.onRollback([this] { _photos.refresh(); });
        return _photos.remove(path, transaction);
    });
}

// The signoff

bool SelectedPlanogramModel::signoff(const ManagerSignoff& manager, const std::optional<LabelValueVO>& date,
                                     int totalTeamMinutes) {
    Transaction transaction(_connection);
    return skipSignoff(date, totalTeamMinutes) && massSignoff(manager) && transaction.commit();
}

bool SelectedPlanogramModel::skipSignoff(const std::optional<LabelValueVO>& date, int totalTeamMinutes) {
    return _write([&](Transaction&) {
        _planogram->selectedSignoffDateString = date;
        _planogram->selectedTotalTeamMinutes = totalTeamMinutes;
        _planogram->questionsComplete = true;
        return true;
    });
}

bool SelectedPlanogramModel::massSignoff(const ManagerSignoff& manager) {
    // Signed without them, it would go up with no signoff date and -1 minutes.
    if (!_planogram || !_planogram->holdsDateAndMinutes())
        return false;
    return _write([&](Transaction&) {
        _planogram->signoffName = manager.name;
        _planogram->selectedManagerTitle = manager.title;
        _planogram->signoffRepComments = manager.repComments;
        _planogram->signoffManagerComments = manager.managerComments;
        _planogram->questionsComplete = true;
        return saveBitmapDataAsImage(manager.signature,
                                     {.latitude = manager.latitude, .longitude = manager.longitude, .signature = true});
    });
}

// The upload. A part that the portal has accepted is complete even if the device cannot record that: to stop at it
// would only invite sending it twice. The mark is then kept in memory, and the upload is told.

void SelectedPlanogramModel::submitQuestions() {
    if (_canSend() && _beginPart(_planogram->questionsSubmitted))
        _bus.dispatch(SetDataEvent::SUBMIT_QUESTIONS_WORKORDER, _planogram);
}

void SelectedPlanogramModel::submitQuestionsComplete(const PlanogramPtr& planogram) {
    planogram->questionsSubmitted = true;
    if (!_store.save(*planogram))
        _bus.dispatch(ModelUpdateEvent::UPLOAD_MARK_NOT_STORED);
    _setLoading(false);
    if (planogram == _planogram)
        _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_CHANGE, planogram);
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, planogram);
}

bool SelectedPlanogramModel::isImageUploaded(const QString& path) const {
    return (PhotoFileName::isUploaded(path) || _uploadedButNotRenamed.contains(path)) && QFile::exists(path);
}

void SelectedPlanogramModel::uploadImage(QString path) {
    // By value: the path may be an entry of `images`, which a restore lists afresh.
    if (_canSend() && _beginPart(isImageUploaded(path)))
        _bus.dispatch(SetDataEvent::UPLOAD_IMAGE, std::move(path));
}

void SelectedPlanogramModel::uploadProgress(qint64 sent, qint64 total) {
    _uploadPercentage = total > 0 ? double(sent) / double(total) : 0;
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_IMAGE_PROGRESS, _uploadPercentage);
}

void SelectedPlanogramModel::uploadImageComplete(const PlanogramPtr& planogram, const QString& path,
                                                 const QString& confirmation) {
    std::optional<PhotoFolder> unselected;
    PhotoFolder& photos =
        images().contains(path) ? _photos : unselected.emplace(FormUtil::getPhotoFolder(_files, planogram));
    if (!photos.markUploaded(path, confirmation)) {
        _uploadedButNotRenamed.insert(path);
        _bus.dispatch(ModelUpdateEvent::UPLOAD_MARK_NOT_STORED);
    }
    if (photos.allUploaded()) {
        planogram->imagesSubmitted = true;
        std::ignore = _store.save(*planogram);
    }
    _setLoading(false);
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, planogram);
}

bool SelectedPlanogramModel::_canSend() {
    if (_loading)
        return false;

    if (!_restored && _planogram)
        setSelectedPlanogram(_planogram);
    if (_restored)
        return true;
    _failPart(UNREADABLE);
    return false;
}

bool SelectedPlanogramModel::_beginPart(bool alreadySent) {
    if (alreadySent)
        _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, _planogram);
    else
        _setLoading(true);
    return !alreadySent;
}

void SelectedPlanogramModel::_failPart(const QString& message, bool answered) {
    _setLoading(false);
    if (!answered)
        _bus.dispatch(ModelUpdateEvent::UPLOAD_PART_UNANSWERED);
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED, message);
}

void SelectedPlanogramModel::_setLoading(bool loading) {
    _loading = loading;
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_LOADING_CHANGE, loading);
}
