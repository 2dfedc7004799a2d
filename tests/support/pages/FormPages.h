#pragma once

#include "support/DeviceTest.h"
#include "vos/Forward.h"

/// Drives the screens of the item forms by taps. Items are named by part of their text.
class FormPages {
public:
    explicit FormPages(DeviceTest& test) : _test(test) {}

    // Short cuts, for a test that is not about the way to a form.

    /// Launches the app, signs in and selects the visit's first planogram.
    void launchOnPlanogram(const QString& visit = "forms");
    FormPtr formOf(const QString& type);
    void jumpToForm(const QString& type);

    // The count forms and the audits' lists.

    /// Counts the item that is chosen.
    void pickCount(int count) { _test.choose("calloutButton", QString::number(count)); }
    void countItem(const QString& item, int count);
    void toggleOutOfStock(const QString& item);
    void findByBarcode(const QString& code, const char* format = "Code128");
    /// Answers each question of the item that is open, and ends the pass.
    void answerAudit(const QStringList& answers);
    void auditItem(const QString& item, const QStringList& answers);

    // The scan form.

    /// As a hardware scanner does it: each code and Enter, without a pause.
    void typeScans(const QStringList& codes);
    void scanWithCamera(const QStringList& codes);
    void takeScanFormPhoto(const QImage& scene);

    // The two ways to end any form, from its first screen.

    void confirmForm();
    void skipForm(const QString& reason);

private:
    DeviceTest& _test;
};
