/*
 * Fills in the signoff forms and follows an upload to its end. Texts and the signature each have a
 * screen of their own, and _visit makes the round trip there and back. The larger methods chain
 * the smaller ones: signOff enters the manager, then the date and minutes, and completes the form.
 */
#include "support/pages/SignoffPage.h"

void SignoffPage::enterSignoffText(const QString& field, const QString& text) {
    _visit(field, "EnterTextView", [&] { _test.type("textArea", text); });
}

void SignoffPage::drawSignature() {
    _visit("signoffSignatureInput", "EnterSignatureView", [this] {
        _test.drag(_test.item("signatureArea"),
                   {{0.1, 0.7}, {0.2, 0.25}, {0.25, 0.7}, {0.4, 0.4}, {0.45, 0.65}, {0.6, 0.45}, {0.85, 0.55}});
    });
}

void SignoffPage::enterManager(const QString& name, const QString& title) {
    enterSignoffText("managerNameInput", name);
    _test.choose("managerTitleButton", title);
    drawSignature();
}

void SignoffPage::enterDateAndMinutes(int minutes) {
    _test.tap("signoffDatesButton");
    // The choice is looked up inside the dates list, so that a choice of another list is not taken
    // for it.
    _test.tap(_test.item("choice", _test.item("signoffDatesList")));
    _test.choose("totalTeamMinutesButton", QString::number(minutes));
}

void SignoffPage::signOff(const QString& manager, int minutes) {
    enterManager(manager);
    enterDateAndMinutes(minutes);
    _test.tap("completeButton");
}

void SignoffPage::skipSignoff(int minutes) {
    enterDateAndMinutes(minutes);
    _test.tap("skipButton");
    _test.tap("acceptButton");
}

void SignoffPage::chooseForMassSignoff(const QString& store, const QList<int>& rows) {
    _test.tapText(store);
    _test.waitForView("SchedulesView");
    for (const int row : rows)
        _test.tap(_test.findAll("row").at(row));
    _test.tap("continueButton");
    _test.waitForView("SignoffSummaryView");
}

void SignoffPage::waitForUpload() {
    _test.waitFor("the upload to end", [this] { return _test.showsText("Payroll Sent"); });
}

QString SignoffPage::finishUpload() {
    waitForUpload();
    _test.tap("completeButton");
    // The button that leaves the upload and the one that closes this view share a name. Waiting
    // here keeps the second tap off the first button, and the message is read before that tap
    // closes its view.
    _test.waitForView("UploadCompleteView");
    const QString message = _test.textOf("messageLabel");
    _test.tap("completeButton");
    return message;
}

void SignoffPage::_visit(const QString& field, const QString& view, const std::function<void()>& enter) {
    // Noted before the tap, so that the way back leads to whichever form the field belongs to.
    const QString form = _test.currentView();
    _test.tap(field);
    _test.waitForView(view);
    enter();
    _test.tap("completeButton");
    _test.waitForView(form);
}
