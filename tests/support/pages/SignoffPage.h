#pragma once

#include "support/ScreenTest.h"

/// Drives the signoff, the mass signoff and the upload by taps. Mix it into a test:
///
///     class MyTest : public SignoffPage<ScreenTest> {};
template <std::derived_from<ScreenTest> Test>
class SignoffPage : public Test {
protected:
    /// Fills in one of the form's texts, by way of the screen that it opens.
    void enterSignoffText(const QString& field, const QString& text) {
        _visit(field, "EnterTextView", [&] { this->type("textArea", text); });
    }

    void drawSignature() {
        _visit("signoffSignatureInput", "EnterSignatureView", [&] {
            this->drag(this->item("signatureArea"),
                       {{0.1, 0.7}, {0.2, 0.25}, {0.25, 0.7}, {0.4, 0.4}, {0.45, 0.65}, {0.6, 0.45}, {0.85, 0.55}});
        });
    }

    /// All that a mass signoff needs.
    void enterManager(const QString& name, const QString& title = "Store Manager") {
        enterSignoffText("managerNameInput", name);
        this->choose("managerTitleButton", title);
        drawSignature();
    }

    /// All that a skip needs. The date is the first on offer.
    void enterDateAndMinutes(int minutes) {
        this->tap("signoffDatesButton");
        this->tap(this->item("choice", this->item("signoffDatesList")));
        this->choose("totalTeamMinutesButton", QString::number(minutes));
    }

    void signOff(const QString& manager, int minutes) {
        enterManager(manager);
        enterDateAndMinutes(minutes);
        this->tap("completeButton");
    }

    void skipSignoff(int minutes) {
        enterDateAndMinutes(minutes);
        this->tap("skipButton");
        this->tap("acceptButton");
    }

    /// From the list of stores to the summary of the visits in these rows.
    void chooseForMassSignoff(const QString& store, const QList<int>& rows) {
        this->tapText(store);
        this->waitForView("SchedulesView");
        for (const int row : rows)
            this->tap(this->findAll("row").at(row));
        this->tap("continueButton");
        this->waitForView("SignoffSummaryView");
    }

    void waitForUpload() {
        this->waitFor("the upload to end", [this] { return this->showsText("Payroll Sent"); });
    }

    /// Waits for the upload, and closes the visit. Gives the message with the confirmation number.
    QString finishUpload() {
        waitForUpload();
        this->tap("completeButton");
        this->waitForView("UploadCompleteView");
        const QString message = this->textOf("messageLabel");
        this->tap("completeButton");
        return message;
    }

private:
    void _visit(const QString& field, const QString& view, const std::function<void()>& enter) {
        const QString form = this->currentView();
        this->tap(field);
        this->waitForView(view);
        enter();
        this->tap("completeButton");
        this->waitForView(form);
    }
};
