#pragma once

#include "support/ScreenTest.h"

/// Drives the payroll and its confirmation by taps.
class PayrollPage {
public:
    explicit PayrollPage(ScreenTest& test) : _test(test) {}

    void allocate(const QString& member, int minutes) {
        _test.tapText(member);
        _test.choose("calloutButton", QString::number(minutes));
        _test.press(Qt::Key_Escape); // The list of minutes stays open after a pick.
    }

    /// From the allocation to the confirmation, without confirming.
    void accept(const QString& comments = {}) {
        _test.tap("acceptButton");
        _test.waitForView("ConfirmPayrollView");
        if (!comments.isEmpty())
            _test.type("textAreaInput", comments);
    }

    void acceptAndConfirm(const QString& comments = {}) {
        accept(comments);
        _test.tap("yesButton");
    }

private:
    ScreenTest& _test;
};
