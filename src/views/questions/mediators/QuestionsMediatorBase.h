#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "views/questions/QuestionsAndAnswersUtil.h"

/// The base of the screens that walk questions. Their view is a `QuestionsFrame`.
class QuestionsMediatorBase : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QuestionsAndAnswersUtil* builder MEMBER _builder CONSTANT)
public:
    void onHomeButton_clickHandler() override;

protected:
    QuestionsMediatorBase(MediatorContext& context, const QuestionContext& questions, IQuestionnaire& walk,
                          QuestionsAndAnswersUtil::Options options);

    /// Ends the walk and moves on. When that cannot be stored it leaves the walk under way, and the screen says so.
    [[nodiscard]] virtual bool complete() = 0;

    void setViewOnce() override { _builder->attach(); }
    void onRemove() override { _builder->tearDown(); }

private:
    PendingPicture& _picture;
    QuestionsAndAnswersUtil* _builder;
};
