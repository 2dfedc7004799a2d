/*
 * Carries one question at a time between the walk and the panel. attach() starts a walk if none is
 * under way, builds the current question and subscribes to the bus. After that, a change of
 * question leads to a rebuild through the call-later queue, while an edit or a pick goes to the
 * walk at once through _answer(). Between a move and its rebuild the cached rules still describe
 * the question before, so answering and moving first check _isCurrent().
 */
#include "views/questions/QuestionsAndAnswersUtil.h"

#include "events/ModelUpdateEvent.h"
#include "models/interfaces/IQuestionnaire.h"
#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"

QuestionsAndAnswersUtil::QuestionsAndAnswersUtil(const QuestionContext& context, IQuestionnaire& walk, Options options,
                                                 std::function<bool()> onComplete, QObject* parent)
    : QObject(parent),
      _context(context),
      _model(walk),
      _resume(options.resume),
      _onComplete(std::move(onComplete)),
      _photo(new PhotoQuestion(context, walk, options.stateModel, this)) {
    connect(_choices, &ChoiceModel::picked, this, &QuestionsAndAnswersUtil::_onChoices_pickedHandler);
    // The photo's state feeds errorText, canGoBack and the test for an answer, so its change is
    // passed on as this object's own.
    connect(_photo, &PhotoQuestion::changed, this, &QuestionsAndAnswersUtil::changed);
}

void QuestionsAndAnswersUtil::attach() {
    _attached = true;
    if (_model.currentQuestionIndex() == IQuestionnaire::NO_WALK)
        _model.startQuestions(_resume);
    // Called directly, because the listeners are added below and would miss an event raised by
    // startQuestions().
    _build();

    connect(&_context.keyboard, &SoftKeyboard::visibleChanged, this,
            &QuestionsAndAnswersUtil::_onKeyboard_visibleChangeHandler);
    _context.bus.listen(ModelUpdateEvent::CURRENT_QUESTION_CHANGE, this,
                        [this] { _callLater(&QuestionsAndAnswersUtil::_build); });
    _context.bus.listen(ModelUpdateEvent::CURRENT_QUESTION_ANSWER_CHANGE, this,
                        [this] { _callLater(&QuestionsAndAnswersUtil::changed); });
}

void QuestionsAndAnswersUtil::tearDown() {
    // Turns _isCurrent() false and makes steps that are still queued do nothing when their turn
    // comes.
    _attached = false;
    _photo->clear();
    _context.keyboard.disconnect(this);
    _context.bus.unlistenAll(this);
}

QString QuestionsAndAnswersUtil::questionText() const {
    return hasQuestion() ? _rules.question()->questionText : QString();
}

void QuestionsAndAnswersUtil::_build() {
    const AnswerPtr answer = _model.currentAnswer();
    _rules = AnswerRules(_model.currentQuestion(), answer);
    _number = _model.currentQuestionIndex() + 1;
    // An Enter still pending belongs to the question before and must not skip this one. The same
    // goes for the unstored answer, which retry() would otherwise give to the wrong question.
    _waitingToIncrementQuestion = false;
    _unstored = nullptr;
    _errorString.clear();
    _errorText.clear();

    _text = answer ? _rules.textFor(*answer) : QString();
    _choices->setLabels(choiceLabels());
    if (answer)
        _choices->setCurrentLabel(_text);
    else
        _choices->setCurrent({});
    _photo->build(_rules);

    emit built();
    emit changed();
}

// Answering

void QuestionsAndAnswersUtil::editText(const QString& text) {
    // A text area also reports the text that it was given.
    if (text == _text || !_isCurrent())
        return;

    const AnswerRules::Typed typed = _rules.answerFor(text);
    _text = text;
    _errorString = typed.error;
    _answer(typed.answer);
}

void QuestionsAndAnswersUtil::_onChoices_pickedHandler(int index) {
    if (!_isCurrent())
        return;
    _text = _choices->currentLabel();
    _answer(_rules.choices().value(index));
}

void QuestionsAndAnswersUtil::retry() {
    // The answer is taken out before it is handed over. If storing fails again, _answer() puts it
    // back and canRetry() stays true.
    if (canRetry() && _isCurrent())
        _answer(std::exchange(_unstored, nullptr));
}

void QuestionsAndAnswersUtil::_answer(const AnswerPtr& answer) {
    const bool failed = _model.answerCurrentQuestion(answer).failed;
    _unstored = failed ? answer : nullptr;
    _errorText = failed ? "The answer could not be stored on this device." : "";
    emit changed();
}

// Enter

void QuestionsAndAnswersUtil::enter() {
    // False at the last question, so there Enter only puts the keyboard away.
    _waitingToIncrementQuestion = canGoNext();
    if (_context.keyboard.isVisible())
        _context.keyboard.hide();
    else // The keys are real ones, so there is nothing to wait for.
        _onKeyboard_visibleChangeHandler();
}

void QuestionsAndAnswersUtil::_onKeyboard_visibleChangeHandler() {
    if (!_context.keyboard.isVisible())
        _callLater(&QuestionsAndAnswersUtil::_incrementQuestion);
}

void QuestionsAndAnswersUtil::_incrementQuestion() {
    // Clearing the flag here keeps a later hiding of the keyboard from moving on again. The label
    // is asked for as well, so Enter stays on an answer with an empty label, though canGoNext()
    // accepts it.
    if (!std::exchange(_waitingToIncrementQuestion, false) || !_hasLabel())
        return;
    if (_model.nextQuestionExists())
        next();
    else
        end();
}

// Moving

bool QuestionsAndAnswersUtil::canGoBack() const {
    return _isCurrent() && _model.currentQuestionIndex() > 0 && !_photo->isSaving();
}

bool QuestionsAndAnswersUtil::canGoNext() const {
    return _isDone(false) && _model.nextQuestionExists();
}

bool QuestionsAndAnswersUtil::canEnd() const {
    return _isDone(true) && !_model.nextQuestionExists();
}

void QuestionsAndAnswersUtil::first() {
    if (canGoBack())
        _model.startQuestions(_resume);
}

void QuestionsAndAnswersUtil::back() {
    if (canGoBack())
        _model.getPreviousQuestion();
}

void QuestionsAndAnswersUtil::next() {
    if (canGoNext())
        _model.getNextQuestion();
}

void QuestionsAndAnswersUtil::end() {
    if (!canEnd())
        return;
    // The pending picture is discarded only once the walk has ended. On failure the screen stays,
    // and end() can be tried again.
    if (_onComplete()) {
        _context.picture.discard();
    } else {
        _errorText = "The answers could not be stored on this device. Please try again.";
        emit changed();
    }
}

void QuestionsAndAnswersUtil::goOn() {
    if (canEnd())
        end();
    else
        next();
}

void QuestionsAndAnswersUtil::_callLater(void (QuestionsAndAnswersUtil::*step)()) {
    // _attached is read when the step runs, not when it is queued, since tearDown() may come in
    // between.
    _context.callLaterQueue.callLater(this, [this, step] {
        if (_attached)
            (this->*step)();
    });
}

bool QuestionsAndAnswersUtil::_isCurrent() const {
    return _attached && hasQuestion() && _rules.question() == _model.currentQuestion() &&
           _model.currentQuestionIndex() != IQuestionnaire::NO_WALK;
}

bool QuestionsAndAnswersUtil::_isAnswered() const {
    return _isCurrent() && _model.currentAnswer() && !_photo->isUnstored();
}

bool QuestionsAndAnswersUtil::_hasLabel() const {
    return _isAnswered() && !_model.currentAnswer()->label.value_or("").isEmpty();
}

// An answer with an empty label is enough to go to the next question but not to end the walk: on
// question 3 of 5 canGoNext() holds, on question 5 canEnd() does not. A question that asks nothing
// passes both.
bool QuestionsAndAnswersUtil::_isDone(bool withLabel) const {
    if (asksNothing())
        return _isCurrent();
    return withLabel ? _hasLabel() : _isAnswered();
}
