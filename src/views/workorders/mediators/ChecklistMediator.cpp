/*
 * Runs a list of three fixed tasks beside a choice of statuses. Selecting a row loads its status
 * into the choice, and a pick or an edited note is written back to the selected task. The rows are
 * then refreshed and changed() tells the screen to read notes and status again.
 */
#include "views/workorders/mediators/ChecklistMediator.h"

namespace {

constexpr QLatin1StringView COMPLETE{"Complete"};
constexpr QLatin1StringView COULD_NOT_COMPLETE{"Could Not Complete"};
constexpr QLatin1StringView NOT_COMPLETE{"Not Complete"};

// Any status but the two named ones, an empty one included, gives "unchecked".
QString decoratorOf(const QString& status) {
    if (status == COMPLETE)
        return "checked";
    return status == COULD_NOT_COMPLETE ? "checkedAlternative" : "unchecked";
}

} // namespace

ChecklistMediator::ChecklistMediator(MediatorContext& context) : ViewMediatorBase(context) {
    // Only the titles are given, so each task starts with an empty note and no status.
    _tasks->setItems({{"Task A"}, {"Task B"}, {"Task C"}});
    _statuses->setLabels({COMPLETE, COULD_NOT_COMPLETE, NOT_COMPLETE});
    connect(_statuses, &ChoiceModel::picked, this, &ChecklistMediator::_onStatuses_pickedHandler);
}

QString ChecklistMediator::notes() const {
    const Task* task = _tasks->selected();
    return task ? task->description : QString();
}

QString ChecklistMediator::status() const {
    const Task* task = _tasks->selected();
    return task ? task->status : QString();
}

void ChecklistMediator::select(int row) {
    _tasks->select(row);
    // A task without a status has no label to look up in the choice.
    if (const Task* task = _tasks->selected(); task && !task->status.isEmpty())
        _statuses->setCurrentLabel(task->status);
    emit changed();
}

void ChecklistMediator::editNotes(const QString& notes) {
    if (Task* task = _tasks->selected()) {
        // The task is changed in place through the pointer, so the list must be told to describe
        // its rows again.
        task->description = notes;
        _tasks->refresh();
        emit changed();
    }
}

ListRow ChecklistMediator::_describe(const Task& task) {
    // The tasks are the app's, and the notes the rep's.
    return {.label = task.title,
            .message = task.description,
            .decorator = decoratorOf(task.status),
            .status = task.status,
            .ownWords = true};
}

void ChecklistMediator::_onStatuses_pickedHandler() {
    if (Task* task = _tasks->selected()) {
        task->status = _statuses->currentLabel();
        _tasks->refresh();
        emit changed();
    }
}
