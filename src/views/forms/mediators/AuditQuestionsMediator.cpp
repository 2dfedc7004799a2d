/*
 * Ends a pass over an item's questions by storing the answers and the form together, then goes
 * back to the list. The subclasses only choose the list to return to and whether a pass resumes
 * earlier answers.
 */
#include "views/forms/mediators/AuditQuestionsMediator.h"

#include "models/SelectedFormModel.h"
#include "services/local/Transaction.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"

AuditQuestionsMediator::AuditQuestionsMediator(MediatorContext& context, const QuestionContext& questions,
                                               SelectedFormModel& formModel, const QString& listTitle,
                                               QuestionsAndAnswersUtil::Options options)
    : QuestionsMediatorBase(context, questions, formModel, options),
      _connection(questions.connection),
      _formModel(formModel),
      _listTitle(listTitle) {}

QString AuditQuestionsMediator::itemName() const {
    const FormItemPtr item = _formModel.selectedFormItem();
    return item ? item->itemDescription : QString();
}

// Moves to the list only after the pass is stored. On failure it returns false and leaves the view
// where it is.
bool AuditQuestionsMediator::complete() {
    if (!_storePass())
        return false;
    stateModel.moveToView(_listTitle);
    return true;
}

bool AuditQuestionsMediator::_storePass() {
    Transaction transaction(_connection);
    // The order matters: the questions are ended before the form is saved, and the commit is
    // reached only if both succeed. A failure in either leaves the transaction uncommitted.
    return _formModel.endQuestions() && _formModel.saveSelectedForm() && transaction.commit();
}

UpcPart2Mediator::UpcPart2Mediator(MediatorContext& context, const QuestionContext& questions,
                                   SelectedFormModel& formModel)
    : AuditQuestionsMediator(context, questions, formModel, FormVO::UPC_LABEL, {.resume = true}) {}

EdfPart2Mediator::EdfPart2Mediator(MediatorContext& context, const QuestionContext& questions,
                                   SelectedFormModel& formModel)
    : AuditQuestionsMediator(context, questions, formModel, FormVO::MUPC_LABEL, {.resume = false}) {}
