/*
 * Ties a screen to its question builder, whose end() calls back into complete(). That happens only
 * after construction, when the subclass has supplied the pure virtual method.
 */
#include "views/questions/mediators/QuestionsMediatorBase.h"

QuestionsMediatorBase::QuestionsMediatorBase(MediatorContext& context, const QuestionContext& questions,
                                             IQuestionnaire& walk, QuestionsAndAnswersUtil::Options options)
    : ViewMediatorBase(context),
      _picture(questions.picture),
      _builder(new QuestionsAndAnswersUtil(
          questions, walk, options, [this] { return complete(); }, this)) {}

void QuestionsMediatorBase::onHomeButton_clickHandler() {
    _picture.discard();
    ViewMediatorBase::onHomeButton_clickHandler();
}
