#pragma once

#include "portal/Portal.h"
#include "support/ScreenTest.h"

/// Drives the screens from the login to the main menu by taps.
class EntryPages {
public:
    explicit EntryPages(ScreenTest& test) : _test(test) {}

    /// Fills the login screen in and submits it, without waiting for the portal.
    void submitLogin(const QString& email, const QString& password, bool rememberMe = false);
    /// From the login screen to the main menu, accepting the terms if they come up.
    void signIn(const portal::Rep& rep, bool rememberMe = false);
    /// Taps a row of the main menu.
    void openFromMenu(const QString& title);

private:
    ScreenTest& _test;
};
