/*
 * Ends a form by storing it and the schedule in one transaction, then leaves for the planogram or
 * shows an error and stays. Once a try has succeeded, further calls return false without running
 * the callback; after a failure the rep can try again.
 */
#include "views/forms/mediators/FormEndMediator.h"

#include "models/SelectedScheduleModel.h"
#include "services/local/Transaction.h"
#include "vos/ViewTitles.h"

bool FormEndMediator::finish(const std::function<bool()>& complete) {
    if (_finished)
        return false;

    // An earlier try's message must not get into a picture of the screen.
    _setErrorText({});
    _finished = _store(complete);
    if (_finished)
        stateModel.popAll(ViewTitles::PLANOGRAM_VIEW);
    else
        _setErrorText("The form could not be stored on this device. Please try again.");
    return _finished;
}

bool FormEndMediator::_store(const std::function<bool()>& complete) {
    Transaction transaction(_connection);
    // The order matters: a false from either write skips the commit.
    return complete() && scheduleModel.saveSelectedSchedule() && transaction.commit();
}

void FormEndMediator::_setErrorText(const QString& text) {
    _errorText = text;
    emit changed();
}
