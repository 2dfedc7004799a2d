/*
 * One planogram model serves twice: the base walks it as a questionnaire, and complete() ends it
 * through the reference kept here, so it must outlive the mediator.
 */
#pragma once

#include "models/SelectedPlanogramModel.h"
#include "views/questions/mediators/QuestionsMediatorBase.h"

/// Walks the selected planogram's questions, and leads to its signoff.
class QuestionsAndAnswersMediator : public QuestionsMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    QuestionsAndAnswersMediator(MediatorContext& context, const QuestionContext& questions,
                                SelectedPlanogramModel& planogramModel);

protected:
    [[nodiscard]] bool complete() override;

private:
    SelectedPlanogramModel& _planogramModel;
};
