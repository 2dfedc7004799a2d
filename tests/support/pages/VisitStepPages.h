#pragma once

#include "support/ScreenTest.h"

/// Drives the precall, the components, the check-in and the reschedule screens by taps, each once it is open.
/// Nothing here waits for the portal's verdict.
class VisitStepPages {
public:
    explicit VisitStepPages(ScreenTest& test) : _test(test) {}

    /// Fills a field in by way of the screen that it opens.
    void enterText(const QString& field, const QString& text) {
        _test.tap(field);
        _test.waitForView("EnterTextView");
        _test.type("textArea", text);
        _test.tap("completeButton");
    }

    void fillInPrecall(const QString& contact, const QString& position, const QString& comments = {}) {
        enterText("contactNameInput", contact);
        _test.choose("positionCalloutButton", position);
        if (!comments.isEmpty())
            enterText("commentsInput", comments);
    }

    void confirmPrecall(const QString& contact, const QString& position, const QString& comments = {}) {
        fillInPrecall(contact, position, comments);
        _test.tap("submitButton");
    }

    void confirmComponents() { _test.tap("confirmButton"); }

    void checkIn(int teamSize) {
        _test.choose("calloutButton", QString::number(teamSize));
        _test.tap("confirmButton");
    }

    /// Takes the first date on offer.
    void fillInReschedule(const QString& reason, const QString& comment = {}) {
        _test.tap("newDateCalloutButton");
        _test.tap(_test.item("choice", _test.item("newDateList")));
        _test.choose("reasonCalloutButton", reason);
        if (!comment.isEmpty())
            enterText("commentInput", comment);
    }

    void acceptTerms() {
        _test.waitForView("ReschedulePartThreeView");
        _test.tap("acceptButton");
    }

private:
    ScreenTest& _test;
};
