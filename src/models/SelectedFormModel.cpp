#include "models/SelectedFormModel.h"

#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "models/SelectedPlanogramModel.h"
#include "models/planogram/FormStore.h"
#include "services/local/ScansDatabase.h"
#include "services/local/Transaction.h"
#include "utils/FormUtil.h"
#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"

namespace {

constexpr QLatin1StringView UNREADABLE{"The work on this form could not be read from the device."};

AnswerSetPtr copyOf(const AnswerSetVO& set) {
    auto copy = std::make_shared<AnswerSetVO>(set);
    for (AnswerPtr& answer : copy->answers) {
        if (answer)
            answer = std::make_shared<AnswerVO>(*answer);
    }
    return copy;
}

} // namespace

SelectedFormModel::SelectedFormModel(EventBus& bus, const Clock& clock, DatabaseConnection& connection,
                                     FormStore& store, ScansDatabase& scansDatabase,
                                     SelectedPlanogramModel& planogramModel)
    : QuestionWalk(bus),
      _clock(clock),
      _connection(connection),
      _store(store),
      _scansDatabase(scansDatabase),
      _planogramModel(planogramModel) {}

bool SelectedFormModel::setSelectedForm(const FormPtr& form) {
    _select(form);
    _bus.dispatch(SetDataEvent::SET_SELECTED_FORM, _form);
    const bool succeeded = !_form || _restoreSelectedForm();
    _bus.dispatch(ModelUpdateEvent::SELECTED_FORM_CHANGE, _form);
    return succeeded;
}

bool SelectedFormModel::setSelectedFormItem(const FormItemPtr& item) {
    _selectItem(item);
    _bus.dispatch(SetDataEvent::SET_SELECTED_FORM_ITEM, _item);
    const bool succeeded = questions().isEmpty() || _item->loaded || _store.restoreAnswerSets(*_form, *_item);
    _bus.dispatch(ModelUpdateEvent::SELECTED_FORM_ITEM_CHANGE, _item);
    return succeeded;
}

bool SelectedFormModel::loadForms(const PlanogramPtr& planogram) {
    if (!planogram)
        return false;

    const bool selected = planogram == _planogramModel.selectedPlanogram();
    if (selected)
        _select(nullptr);
    bool restored = true;
    for (const FormPtr& form : std::as_const(planogram->forms)) {
        form->planogram = planogram;
        restored = (selected ? setSelectedForm(form) : loadForm(planogram, form)) && restored;
    }
    planogram->formsCompleteCount = FormUtil::countCompleteForms(*planogram);
    return restored;
}

bool SelectedFormModel::loadForm(const PlanogramPtr& planogram, const FormPtr& form) {
    if (!planogram || !form)
        return false;

    form->planogram = planogram;
    form->loaded = _store.restore(*form);
    if (FormUtil::hasNothingToFillIn(form))
        form->complete = form->submitted = true;
    return form->loaded;
}

void SelectedFormModel::clearData() {
    _select(nullptr);
    _loading = false;
}

void SelectedFormModel::_select(const FormPtr& form) {
    _form = form;
    _restored = false;
    _scans.clear();
    _scanTimestamps.clear();
    _selectItem(nullptr);
}

void SelectedFormModel::_selectItem(const FormItemPtr& item) {
    _item = item;
    _pass = nullptr;
    _setQuestions(_form && _item ? _form->questions : QList<QuestionPtr>());
}

bool SelectedFormModel::_restoreSelectedForm() {
    _restored = loadForm(_form->planogram.lock(), _form) && _loadScans();
    return _restored;
}

// Storing

bool SelectedFormModel::saveSelectedForm() {
    Transaction transaction(_connection);
    return _restored && _store.saveFlags(*_form) && _store.saveCounts(*_form) && transaction.commit();
}

bool SelectedFormModel::setCount(const FormItemPtr& item, int count) {
    Transaction transaction(_connection);
    if (!_restored || !item || !_form->formItems.contains(item))
        return false;

    transaction.restoreOnRollback(item);
    item->count = count;
    return _store.saveCount(*_form, *item) && transaction.commit();
}

bool SelectedFormModel::completeSelectedForm() {
    Transaction transaction(_connection);
    if (!_form || _form->planogram.lock() != _planogramModel.selectedPlanogram())
        return false;

    transaction.restoreOnRollback(_form);
    _form->complete = true;
    return saveSelectedForm() && _planogramModel.saveSelectedPlanogram() && transaction.commit();
}

bool SelectedFormModel::skipSelectedForm(const LabelValueVO& reason) {
    Transaction transaction(_connection);
    if (!_form)
        return false;

    transaction.restoreOnRollback(_form);
    _form->skipReason = reason;
    for (const FormItemPtr& item : std::as_const(_form->formItems)) {
        transaction.restoreOnRollback(item);
        item->count = _form->blankCount();
    }
    return completeSelectedForm() && transaction.commit();
}

// An audit's questions

bool SelectedFormModel::endQuestions() {
    Transaction transaction(_connection);
    if (!_pass)
        return false;

    _stopWalking(transaction);
    transaction.restoreOnRollback(_item);
    if (!_store.saveAnswerSet(*_form, *_item, *_pass) || !_store.restoreAnswerSets(*_form, *_item))
        return false;
    _item->questionsComplete = true;
    if (!transaction.commit())
        return false;

    _bus.dispatch(ModelUpdateEvent::SELECTED_FORM_QUESTIONS_STATUS_CHANGE, _form);
    return true;
}

QString SelectedFormModel::lastCreatedImageUrl() const {
    return _planogramModel.lastCreatedImageUrl();
}

bool SelectedFormModel::saveBitmapDataAsImage(const QByteArray& jpeg, const PhotoFileName& name) {
    return _planogramModel.saveBitmapDataAsImage(jpeg, name);
}

void SelectedFormModel::_beginPass(bool resume) {
    // First, in the middle of a pass, goes back to its first question with every answer given so far.
    if (!_pass || currentQuestionIndex() == NO_WALK) {
        const AnswerSetPtr resumed = resume ? _item->answerSets.value(0) : nullptr;
        _pass = resumed ? copyOf(*resumed) : std::make_shared<AnswerSetVO>(AnswerSetVO{.session = _newSession()});
    }
    _pass->answers.resize(questions().size());
    _bus.dispatch(ModelUpdateEvent::SELECTED_FORM_QUESTIONS_STATUS_CHANGE, _form);
}

AnswerPtr SelectedFormModel::_keptAnswer() const {
    return _pass->answers.at(currentQuestionIndex());
}

bool SelectedFormModel::_keepAnswer(const AnswerPtr& answer) {
    // The offered answers serve every item, so a slot takes only the label.
    _pass->answers[currentQuestionIndex()] = std::make_shared<AnswerVO>(AnswerVO{currentQuestion(), answer->label});
    return true;
}

QuestionPtr SelectedFormModel::_questionAfter(AnswerVO& /*answer*/) const {
    return questions().value(currentQuestionIndex() + 1);
}

/// The time, moved on past the sessions in use: after the clock was set back, a pass must not overwrite another.
QString SelectedFormModel::_newSession() {
    for (const AnswerSetPtr& set : std::as_const(_item->answerSets))
        _lastSession = std::max(_lastSession, set->session.toLongLong());
    _lastSession = std::max(_lastSession + 1, _clock.now().toMSecsSinceEpoch());
    return QString::number(_lastSession);
}

// Scans

bool SelectedFormModel::saveScan(const QString& text) {
    Transaction transaction(_connection);
    const auto key = _form ? FormStore::keyOf(*_form) : std::nullopt;
    if (!key)
        return false;

    ScanTO row{*key, {}, text};
    if (!_scansDatabase.create(row))
        return false;
    _scans.prepend(text);
    _scanTimestamps.prepend(row.createdAt);
    transaction.onRollback([this, count = _scans.size()] {
        if (_scans.size() == count) {
            _scans.removeFirst();
            _scanTimestamps.removeFirst();
        }
    });
    return transaction.commit();
}

bool SelectedFormModel::_loadScans() {
    const auto key = FormStore::keyOf(*_form);
    if (!key)
        return false;

    const ScansDatabase::Rows rows = _scansDatabase.selectAllByPlanogram(*key);
    _scans.clear();
    _scanTimestamps.clear();
    for (const ScanTO& row : rows) {
        _scans << row.scan;
        _scanTimestamps << row.createdAt;
    }
    return !rows.failed;
}

// The upload

void SelectedFormModel::submitForm() {
    if (!_form || _loading)
        return;

    if (!_restored && !_restoreSelectedForm()) {
        submitFormFailed(_form, UNREADABLE);
    } else if (_form->submitted) {
        _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, _form);
    } else {
        _setLoading(true);
        _bus.dispatch(SetDataEvent::SUBMIT_SELECTED_FORM, _form);
    }
}

void SelectedFormModel::submitFormComplete(const FormPtr& form) {
    form->submitted = true;
    // The form is sent even if the device cannot record that: to stop here would only invite sending it twice.
    if (!_store.saveFlags(*form))
        _bus.dispatch(ModelUpdateEvent::UPLOAD_MARK_NOT_STORED);
    _endPart(form);
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, form);
}

void SelectedFormModel::submitFormFailed(const FormPtr& form, const QString& message, bool answered) {
    _endPart(form);
    if (!answered)
        _bus.dispatch(ModelUpdateEvent::UPLOAD_PART_UNANSWERED);
    _bus.dispatch(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED, message);
}

void SelectedFormModel::_endPart(const FormPtr& form) {
    _setLoading(false);
    if (form == _form)
        _bus.dispatch(ModelUpdateEvent::SELECTED_FORM_CHANGE, form);
}

void SelectedFormModel::_setLoading(bool loading) {
    _loading = loading;
    _bus.dispatch(ModelUpdateEvent::SELECTED_FORM_LOADING_CHANGE, loading);
}
