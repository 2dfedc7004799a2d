/*
 * Lists an audit's items and leads from a chosen item to its questions. The two subclasses differ
 * in the question view they open and in when the list can be accepted.
 */
#include "views/forms/mediators/AuditListMediator.h"

#include "models/SelectedFormModel.h"
#include "vos/FormItemVO.h"
#include "vos/ViewTitles.h"

void AuditListMediator::setViewOnce() {
    ItemFormMediator::setViewOnce();
    // Back from an item's questions, the rep finds the list where that item is.
    rows->select(int(items().indexOf(formModel.selectedFormItem())));
}

void AuditListMediator::choose(int row) {
    // Gives null for a row outside the list, such as -1, or 5 in a list of 5.
    const FormItemPtr item = items().value(row);
    if (!item)
        return;

    // The item is selected before the move, because the question view works on the selected item.
    if (formModel.setSelectedFormItem(item))
        stateModel.moveToView(_questionsTitle, item);
    else
        showMessage("The answers for this item could not be read from this device. Please try again.");
}

void AuditListMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::PLANOGRAM_VIEW);
}

ListRow AuditListMediator::describe(int row) const {
    const FormItemVO& item = *items()[row];
    return {.label = item.itemDescription,
            .message = item.upc,
            .decorator = item.questionsComplete ? "accept" : "x",
            .status = item.questionsComplete ? "Answered" : "Not answered"};
}

UpcPart1Mediator::UpcPart1Mediator(FormContext& context) : AuditListMediator(context, ViewTitles::UPC_PART_2_VIEW) {}

bool UpcPart1Mediator::canAccept() const {
    // `all_of` is true for an empty list, so a form without items has to be ruled out separately.
    return !items().isEmpty() && std::ranges::all_of(items(), &FormItemVO::questionsComplete);
}

EdfPart1Mediator::EdfPart1Mediator(FormContext& context) : AuditListMediator(context, ViewTitles::MUPC_PART_2_VIEW) {}

// An empty list needs no check here, since `any_of` is false for it.
bool EdfPart1Mediator::canAccept() const {
    return std::ranges::any_of(items(), &FormItemVO::questionsComplete);
}
