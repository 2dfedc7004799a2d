/*
 * Lets the rep add words to one stored error and then sends the stored errors. The record comes in
 * with the view data, the two edit calls open the text screen on one of its fields, and complete()
 * stores it, checks it and submits. Without a record the getters give empty strings and the
 * actions do nothing.
 */
#include "views/util/mediators/ErrorMediator.h"

#include "models/ErrorModel.h"
#include "models/UserModel.h"
#include "utils/SaveImageUtil.h"
#include "vos/ViewTitles.h"

namespace {

QString errorTextValidator(const QString& message) {
    return message.trimmed().isEmpty() ? "Message: Describe what went wrong.\n" : QString();
}

} // namespace

ErrorMediator::ErrorMediator(MediatorContext& context, const UserModel& userModel, ErrorModel& errorModel)
    : ViewMediatorBase(context), _userModel(userModel), _errorModel(errorModel) {}

// The address is asked for only while no user is selected.
bool ErrorMediator::asksForEmail() const {
    return !_userModel.selectedUser();
}

QString ErrorMediator::email() const {
    return _record ? _record->emailAddress : QString();
}

QString ErrorMediator::message() const {
    return _record ? _record->errorMessage : QString();
}

void ErrorMediator::editEmail(const QString& prompt) {
    _edit(&ErrorTO::emailAddress, prompt);
}

void ErrorMediator::editMessage(const QString& prompt) {
    _edit(&ErrorTO::errorMessage, prompt);
}

void ErrorMediator::complete() {
    if (!_record)
        return;
    // Storing comes before the check, so a record with a blank message is still kept while the
    // screen stays open. An empty text here means that both steps passed.
    _errorText = _errorModel.updateError(*_record) ? errorTextValidator(_record->errorMessage)
                                                   : "Your report could not be stored on this device.";
    emit changed();
    if (_errorText.isEmpty()) {
        _errorModel.submitErrors();
        ViewMediatorBase::onHomeButton_clickHandler();
    }
}

void ErrorMediator::setViewOnce() {
    _record = viewData<ErrorPtr>();
    if (_record && !_record->filePath.isEmpty())
        _screenshot = SaveImageUtil::load(_record->filePath, SaveImageUtil::OPIMIZED_SIZE).picture;
}

// The text screen writes through the pointer it is given, so the new text lands in the record and
// needs no handler here.
void ErrorMediator::_edit(QString ErrorTO::*property, const QString& prompt) {
    if (_record)
        stateModel.moveToView(ViewTitles::ENTER_TEXT_VIEW, EnterTextData{propertyOf(_record, property), prompt});
}
