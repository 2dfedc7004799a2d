#pragma once

#include "views/components/ChoiceModel.h"
#include "views/questions/PhotoQuestion.h"

/// Turns a walk's current question into what `QuestionPanel` shows, and hands each answer to the walk as it is given.
/// One serves one showing of a screen.
class QuestionsAndAnswersUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY built)
    Q_PROPERTY(int number MEMBER _number NOTIFY built)
    Q_PROPERTY(QString questionText READ questionText NOTIFY built)
    Q_PROPERTY(QStringList controls READ controls NOTIFY built)
    Q_PROPERTY(QStringList choiceLabels READ choiceLabels NOTIFY built)
    Q_PROPERTY(int maxChars READ maxChars NOTIFY built)
    Q_PROPERTY(QString allowedCharacters READ allowedCharacters NOTIFY built)
    Q_PROPERTY(bool digitsOnly READ isDigitsOnly NOTIFY built)
    Q_PROPERTY(QString hint READ hint NOTIFY built)
    /// The question offers no way to answer it, and is passed without an answer.
    Q_PROPERTY(bool asksNothing READ asksNothing NOTIFY built)
    Q_PROPERTY(ChoiceModel* choices MEMBER _choices CONSTANT)
    Q_PROPERTY(PhotoQuestion* photo MEMBER _photo CONSTANT)
    /// What was typed, or the label of the choice.
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    /// What is wrong with the typed text.
    Q_PROPERTY(QString errorString MEMBER _errorString NOTIFY changed)
    /// What could not be stored.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY changed)
    Q_PROPERTY(bool canEnd READ canEnd NOTIFY changed)
public:
    struct Options {
        bool resume = false;                               ///< For `IQuestionnaire::startQuestions`.
        const ApplicationStateModel* stateModel = nullptr; ///< Gives the photos their position.
    };

    /// `onComplete` ends the walk and leaves the screen, or returns false when that could not be stored.
    QuestionsAndAnswersUtil(const QuestionContext& context, IQuestionnaire& walk, Options options,
                            std::function<bool()> onComplete, QObject* parent);

    /// Starts the walk unless it is under way, and follows it from then on.
    void attach();
    void tearDown();

    bool hasQuestion() const { return _rules.question() != nullptr; }
    QString questionText() const;
    QStringList controls() const { return _rules.controls(); }
    QStringList choiceLabels() const { return _rules.choiceLabels(); }
    int maxChars() const { return _rules.maxChars(); }
    QString allowedCharacters() const { return _rules.allowedCharacters(); }
    bool isDigitsOnly() const { return _rules.kind() == AnswerRules::Kind::Digits; }
    QString hint() const { return _rules.hint(); }
    bool asksNothing() const { return hasQuestion() && _rules.kind() == AnswerRules::Kind::None; }
    QString errorText() const { return _errorText.isEmpty() ? _photo->errorText() : _errorText; }
    bool canRetry() const { return _unstored != nullptr; }
    bool canGoBack() const;
    bool canGoNext() const;
    bool canEnd() const;

    Q_INVOKABLE void editText(const QString& text);
    /// Puts the keyboard away, and goes on to the next question once it has gone.
    Q_INVOKABLE void enter();
    /// Hands over once more the answer that could not be stored.
    Q_INVOKABLE void retry();

    Q_INVOKABLE void first();
    Q_INVOKABLE void back();
    Q_INVOKABLE void next();
    Q_INVOKABLE void end();
    /// The one button that goes on: to the next question, or, at the last, to the end of the walk.
    Q_INVOKABLE void goOn();

signals:
    /// Another question has come up, or the same one afresh.
    void built();
    void changed();

private:
    void _build();
    void _answer(const AnswerPtr& answer);
    void _onChoices_pickedHandler(int index);
    void _onKeyboard_visibleChangeHandler();
    void _incrementQuestion();
    void _callLater(void (QuestionsAndAnswersUtil::*step)());
    /// Whether what is shown is the walk's current question, which it is not for a frame after each move.
    bool _isCurrent() const;
    bool _isAnswered() const;
    bool _hasLabel() const;
    /// Whether the walk may leave the current question: it is answered, or nothing can be.
    bool _isDone(bool withLabel) const;

    const QuestionContext _context;
    IQuestionnaire& _model;
    const bool _resume;
    const std::function<bool()> _onComplete;
    ChoiceModel* _choices = new ChoiceModel(this);
    PhotoQuestion* _photo;

    AnswerRules _rules;
    int _number = 0;
    QString _text;
    QString _errorString;
    QString _errorText;
    AnswerPtr _unstored;
    bool _attached = false;
    bool _waitingToIncrementQuestion = false;
};
