/*
 * Keeps the walk as a growing history whose last entry is the current question; a step forward
 * appends to it and a step back drops the last. Each move settles the history first, then the
 * current answer and whether a next question exists, and only then dispatches, so listeners read
 * settled state. Storage and branching come from the derived class's hooks.
 */
#include "models/planogram/QuestionWalk.h"

#include "events/ModelUpdateEvent.h"
#include "framework/EventBus.h"
#include "services/local/Transaction.h"
#include "vos/AnswerVO.h"
#include "vos/QuestionVO.h"

QuestionPtr QuestionWalk::startQuestions(bool resume) {
    if (_questions.isEmpty())
        return nullptr;

    _beginPass(resume);
    _history.clear();
    // Must be set before the step, because `_nextQuestion` finds nothing while no walk is on.
    _walking = true;
    return _stepTo(_questions.constFirst());
}

QuestionPtr QuestionWalk::getPreviousQuestion() {
    // Covers both the first question (0) and no walk (-1).
    if (currentQuestionIndex() <= 0)
        return nullptr;

    _history.removeLast();
    _announceAnswer(_keptAnswer());
    return _announceQuestion();
}

AnswerResult QuestionWalk::answerCurrentQuestion(const AnswerPtr& answer) {
    if (!_walking)
        return {.failed = answer != nullptr};

    if (!answer)
        _clearAnswer();
    const bool kept = answer && _keepAnswer(answer);
    // A failed store announces null, which also makes the next question null unless the current
    // one asks nothing.
    _announceAnswer(kept ? _keptAnswer() : nullptr);
    return {.nextQuestionExists = _nextQuestionExists, .failed = answer && !kept};
}

QuestionPtr QuestionWalk::getNextQuestion() {
    const QuestionPtr next = _nextQuestion();
    return next ? _stepTo(next) : nullptr;
}

void QuestionWalk::_setQuestions(const QList<QuestionPtr>& questions) {
    _questions = questions;
    _history.clear();
    _currentAnswer = nullptr;
    _nextQuestionExists = false;
    _walking = false;
}

void QuestionWalk::_stopWalking(Transaction& transaction) {
    // The flag is captured before it is cleared below. If `_setQuestions` has emptied the history
    // by the rollback, the walk stays stopped.
    transaction.onRollback([this, walking = _walking] { _walking = walking && !_history.isEmpty(); });
    _stopWalking();
}

QuestionPtr QuestionWalk::_stepTo(const QuestionPtr& question) {
    _history << question;
    _currentAnswer = nullptr;
    // Until an answer says otherwise, unless there can be none.
    _nextQuestionExists = !question->asksNothing() || _nextQuestion();
    if (const AnswerPtr answer = _keptAnswer())
        _announceAnswer(answer);
    return _announceQuestion();
}

QuestionPtr QuestionWalk::_nextQuestion() const {
    if (!_walking)
        return nullptr;
    // With nothing to answer, nothing names a branch, so the list goes on.
    const QuestionPtr question = currentQuestion();
    // After the last of three questions this asks for index 3, and `value` gives null.
    if (question && question->asksNothing())
        return _questions.value(_questions.indexOf(question) + 1);
    if (!_currentAnswer || !_currentAnswer->label)
        return nullptr;
    // Nor does a photo that stands for no possible answer.
    if (question && question->takesBarePhoto())
        return _questions.value(_questions.indexOf(question) + 1);
    return _questionAfter(*_currentAnswer);
}

void QuestionWalk::_announceAnswer(const AnswerPtr& answer) {
    _currentAnswer = answer;
    // Reads `_currentAnswer`, so it has to follow the assignment.
    _nextQuestionExists = _nextQuestion() != nullptr;
    _bus.dispatch(ModelUpdateEvent::CURRENT_QUESTION_ANSWER_CHANGE, answer);
}

QuestionPtr QuestionWalk::_announceQuestion() {
    _bus.dispatch(ModelUpdateEvent::CURRENT_QUESTION_CHANGE, currentQuestion());
    return currentQuestion();
}
