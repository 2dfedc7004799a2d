#pragma once

#include "support/ScreenTest.h"

/// Drives the signoff, the mass signoff and the upload by taps.
class SignoffPage {
public:
    explicit SignoffPage(ScreenTest& test) : _test(test) {}

    /// Fills in one of the form's texts, by way of the screen that it opens.
    void enterSignoffText(const QString& field, const QString& text);
    void drawSignature();
    /// All that a mass signoff needs.
    void enterManager(const QString& name, const QString& title = "Store Manager");
    /// All that a skip needs. The date is the first on offer.
    void enterDateAndMinutes(int minutes);

    void signOff(const QString& manager, int minutes);
    void skipSignoff(int minutes);

    /// From the list of stores to the summary of the visits in these rows.
    void chooseForMassSignoff(const QString& store, const QList<int>& rows);

    void waitForUpload();
    /// Waits for the upload, and closes the visit. Gives the message with the confirmation number.
    QString finishUpload();

private:
    void _visit(const QString& field, const QString& view, const std::function<void()>& enter);

    ScreenTest& _test;
};
