/*
 * Goes from the login to the main menu with the steps of the ScreenTest it is given.
 */
#include "support/pages/EntryPages.h"

void EntryPages::submitLogin(const QString& email, const QString& password, bool rememberMe) {
    _test.type("emailInput", email);
    _test.type("passwordInput", password);
    // A tap toggles the box, so it is tapped only when its state differs from the wanted one.
    if (_test.item("rememberMeCheckbox")->property("checked") != rememberMe)
        _test.tap("rememberMeCheckbox");
    _test.tap("submitButton");
}

void EntryPages::signIn(const portal::Rep& rep, bool rememberMe) {
    submitLogin(rep.email, rep.password, rememberMe);
    // Either the terms or the menu may follow.
    _test.waitFor("the sign-in", [this] { return _test.currentView() != "LoginView"; });
    if (_test.currentView() == "MobileTermsAndConditionsView")
        _test.tap("acceptButton");
    _test.waitForView("MainMenuView");
}

void EntryPages::openFromMenu(const QString& title) {
    _test.waitForView("MainMenuView");
    _test.tapText(title);
}
