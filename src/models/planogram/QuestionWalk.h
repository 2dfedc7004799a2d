#pragma once

#include "models/interfaces/IQuestionnaire.h"

class EventBus;
class Transaction;

/// The moves of a walk and their announcements. Whoever derives from it keeps the answers and says where they lead.
class QuestionWalk : public IQuestionnaire {
public:
    const QList<QuestionPtr>& questions() const final { return _questions; }
    const QList<QuestionPtr>& questionsHistory() const final { return _history; }
    bool nextQuestionExists() const final { return _nextQuestionExists; }
    QuestionPtr currentQuestion() const final { return _history.isEmpty() ? nullptr : _history.last(); }
    int currentQuestionIndex() const final { return _walking ? int(_history.size()) - 1 : NO_WALK; }
    AnswerPtr currentAnswer() const final { return _currentAnswer; }

    QuestionPtr startQuestions(bool resume = false) final;
    QuestionPtr getPreviousQuestion() final;
    [[nodiscard]] AnswerResult answerCurrentQuestion(const AnswerPtr& answer) final;
    QuestionPtr getNextQuestion() final;

protected:
    explicit QuestionWalk(EventBus& bus) : _bus(bus) {}

    /// Drops the walk and its history.
    void _setQuestions(const QList<QuestionPtr>& questions);
    void _stopWalking() { _walking = false; }
    /// The walk goes on if the transaction fails.
    void _stopWalking(Transaction& transaction);

    /// Called before the first question comes up.
    virtual void _beginPass(bool resume) = 0;
    /// The answer kept for the current question, or null.
    virtual AnswerPtr _keptAnswer() const = 0;
    [[nodiscard]] virtual bool _keepAnswer(const AnswerPtr& answer) = 0;
    virtual void _clearAnswer() {}
    /// The question to which this answer to the current question leads, or null.
    virtual QuestionPtr _questionAfter(AnswerVO& answer) const = 0;

    EventBus& _bus;

private:
    QuestionPtr _stepTo(const QuestionPtr& question);
    QuestionPtr _nextQuestion() const;
    void _announceAnswer(const AnswerPtr& answer);
    QuestionPtr _announceQuestion();

    QList<QuestionPtr> _questions;
    QList<QuestionPtr> _history;
    AnswerPtr _currentAnswer;
    bool _nextQuestionExists = false;
    bool _walking = false;
};
