/*
 * Runs a form on which the rep gives each item a number from a picker or, where the item has no
 * range, a tick. Choosing a row loads the picker from that item; a tap in the picker or a tick
 * then goes through _setCount, which stores the value at once, redraws the row and adjusts a
 * running total of counted items. That total decides whether the form can be accepted, so a count
 * has to be changed through _setCount to keep it right.
 */
#include "views/forms/mediators/CountFormMediator.h"

#include "models/SelectedFormModel.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"

namespace {

/// The portal takes a ticked item as one of which none are left.
constexpr int TICKED = 0;

bool isCounted(const FormItemVO& item) {
    return item.count > FormItemVO::NO_COUNT;
}

QString countTextOf(const FormItemVO& item) {
    return isCounted(item) ? "Count: " + QString::number(item.count) : QString();
}

} // namespace

CountFormMediator::CountFormMediator(FormContext& context) : ItemFormMediator(context) {
    connect(_counts, &ChoiceModel::picked, this, &CountFormMediator::_onSpinnerList_clickHandler);
}

void CountFormMediator::setViewOnce() {
    ItemFormMediator::setViewOnce();
    // Counted in full only here. Afterwards _setCount adds or subtracts the difference.
    _countedItems = std::ranges::count_if(items(), [](const FormItemPtr& item) { return isCounted(*item); });
}

bool CountFormMediator::hasRange() const {
    const FormItemPtr item = _selectedItem();
    return item && item->orderRange;
}

bool CountFormMediator::ticked() const {
    const FormItemPtr item = _selectedItem();
    return item && item->count == TICKED;
}

QString CountFormMediator::countText() const {
    const FormItemPtr item = _selectedItem();
    return item ? countTextOf(*item) : QString();
}

// A row outside the list yields a null item and changes nothing, which also covers an empty form.
// Choosing the selected row again reloads the picker but keeps the error text.
void CountFormMediator::choose(int row) {
    const FormItemPtr item = items().value(row);
    if (!item)
        return;

    // Why a count was not taken is of that item only.
    if (row != rows->selectedIndex())
        _errorText.clear();
    const IntRange range = item->orderRange.value_or(IntRange());
    _counts->setRange(range);
    if (isCounted(*item))
        _counts->setCurrent(item->count);
    else
        _counts->setCurrent(preselectsFirst() ? std::optional(range.min) : std::nullopt);
    rows->select(row);
    emit changed();
}

void CountFormMediator::next() {
    // Wraps at the end: with 3 items and row 2 selected, 3 is not below 3, so row 0 follows.
    const int following = rows->selectedIndex() + 1;
    choose(following < items().size() ? following : 0);
}

void CountFormMediator::tick(bool ticked) {
    _setCount(ticked ? TICKED : FormItemVO::NO_COUNT);
}

ListRow CountFormMediator::describe(int row) const {
    const FormItemVO& item = *items()[row];
    return {.label = item.itemDescription,
            .message = _messageFunction(item),
            .value = _isBlank(item) ? QString() : countTextOf(item),
            .icon = {},
            .decorator = "updown"};
}

QString CountFormMediator::_messageFunction(const FormItemVO& item) const {
    if (!showsCategory())
        return _isBlank(item) ? "No Count Provided" : QString();
    // An inventory's zeros stay quiet, so that what the rep has counted stands out.
    return item.popCategoryDescription + (_isBlank(item) && isCounted(item) ? '\n' + countTextOf(item) : QString());
}

bool CountFormMediator::_isBlank(const FormItemVO& item) const {
    return item.count <= form->blankCount();
}

void CountFormMediator::_onSpinnerList_clickHandler(int count) {
    // The first value may be marked without having been given, so a tap on it always counts.
    const FormItemPtr item = _selectedItem();
    // With a range from 1 and a stored count of 4, a tap on 4 is dropped, while a tap on a stored
    // 1 is stored again.
    if (!item || (count == item->count && count != item->orderRange.value_or(IntRange()).min))
        return;

    if (!_setCount(count))
        choose(rows->selectedIndex()); // The picker shows the count that the item kept.
    emit countTaken();
}

bool CountFormMediator::_setCount(int count) {
    const FormItemPtr item = _selectedItem();
    if (!item)
        return false;

    // Must be read before the store, which may change this same item. Going from no count to 4
    // adds 1, from 4 to 7 adds 0, and unticking takes 1 away; a failed store that leaves the item
    // as it was adds 0.
    const bool counted = isCounted(*item);
    const bool stored = formModel.setCount(item, count);
    _errorText = stored ? "" : "The count could not be stored on this device. Please try again.";
    _countedItems += int(isCounted(*item)) - int(counted);
    rows->refresh(rows->selectedIndex());
    emit changed();
    return stored;
}
