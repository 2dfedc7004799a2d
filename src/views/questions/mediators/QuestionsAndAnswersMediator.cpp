/*
 * Hands the planogram model to the base as the walk, and moves to the signoff only when
 * endQuestions() succeeds. Otherwise false goes back to the builder, which shows the error.
 */
#include "views/questions/mediators/QuestionsAndAnswersMediator.h"

#include "vos/ViewTitles.h"

QuestionsAndAnswersMediator::QuestionsAndAnswersMediator(MediatorContext& context, const QuestionContext& questions,
                                                         SelectedPlanogramModel& planogramModel)
    : QuestionsMediatorBase(context, questions, planogramModel, {.stateModel = &context.stateModel}),
      _planogramModel(planogramModel) {}

bool QuestionsAndAnswersMediator::complete() {
    if (!_planogramModel.endQuestions())
        return false;
    stateModel.moveToView(ViewTitles::SIGN_OFF_VIEW);
    return true;
}
