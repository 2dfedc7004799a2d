#pragma once

#include "utils/PhotoFileName.h"
#include "vos/Forward.h"

struct AnswerResult {
    bool nextQuestionExists = false;
    /// The answer could not be stored. The question keeps its stored one, and the walk goes no further until it is
    /// answered again.
    bool failed = false;
};

/// A walk over questions, as the question screens drive it. Every move ends in CURRENT_QUESTION_CHANGE; when it also
/// brings up an answer, or goes back, CURRENT_QUESTION_ANSWER_CHANGE comes first.
class IQuestionnaire {
public:
    static constexpr int NO_WALK = -1;

    virtual ~IQuestionnaire() = default;

    virtual const QList<QuestionPtr>& questions() const = 0;
    /// The path walked, from the first question up to and including the current one. It outlasts the walk's end.
    virtual const QList<QuestionPtr>& questionsHistory() const = 0;
    /// Only tells something while there is a current answer, or when the current question asks nothing.
    virtual bool nextQuestionExists() const = 0;
    virtual QuestionPtr currentQuestion() const = 0;
    /// The steps taken from the first question, or NO_WALK.
    virtual int currentQuestionIndex() const = 0;
    virtual AnswerPtr currentAnswer() const = 0;

    // A move that cannot be made returns null and changes nothing.
    virtual QuestionPtr startQuestions(bool resume = false) = 0;
    virtual QuestionPtr getPreviousQuestion() = 0;
    /// No answer, or one without a label, leads nowhere and leaves what is stored alone.
    [[nodiscard]] virtual AnswerResult answerCurrentQuestion(const AnswerPtr& answer) = 0;
    virtual QuestionPtr getNextQuestion() = 0;
    /// Marks the questions complete. When that fails, the walk stays where it is.
    [[nodiscard]] virtual bool endQuestions() = 0;

    /// The path of the last photo written, which a photo question takes as its answer's label.
    virtual QString lastCreatedImageUrl() const = 0;
    /// Adds a photo to the selected planogram, under the first free number of that name.
    [[nodiscard]] virtual bool saveBitmapDataAsImage(const QByteArray& jpeg, const PhotoFileName& name) = 0;
};
