/*
 * Drives the sign-in screen and the terms screen behind it against a portal and a device that the
 * tests control, and checks both what the rep sees and what the portal receives. The fixture does
 * not start the app, so each test sets up what it needs and then calls launch(). Steps go through
 * the named items of the screen, and results are read from labels, enabled states, the view's name
 * and the portal's log of requests. Where a moment in the middle of a request matters, the reply
 * is held with portal.hold(), the waiting screen is looked at, and portal.release() lets the reply
 * land.
 */
#include "events/TrackingEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/UserModel.h"
#include "support/WebSteps.h"
#include "support/pages/EntryPages.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ViewTitles.h"

#include <QAccessible>

#include <condition_variable>
#include <cstdio>
#include <thread>

namespace {

constexpr auto LOGIN = ServiceConfigUtil::ACTION_LOGIN;
constexpr auto ACCEPT = ServiceConfigUtil::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS;

// One fixture serves both suites: TermsTest is an alias of it, so the terms tests run under their
// own suite name with the same helpers and members.
class LoginTest : public ScreenTest {
protected:
    /// The e-mail address, the password and whether the box is ticked.
    QStringList entries() {
        // The box's state is read as text, "true" or "false", so that one ElementsAre can compare
        // all three entries.
        return {textOf("emailInput"), textOf("passwordInput"), textsOf("rememberMeCheckbox", "checked").first()};
    }

    /// Puts the countdown over the screen while the held reply lands, and takes it off again.
    void coverWhileTheReplyLands() {
        // The caller must have called portal.hold() for the action and sent the request first,
        // since this waits for exactly one held reply.
        waitFor("the request", [&] { return portal.heldCount() == 1; });
        openScreen(ViewTitles::CONFIRM_CLEAR_DATA_VIEW);
        portal.release();
        // The model's loading flag is watched, not the screen, because the screen that sent the
        // request is covered.
        waitFor("the reply", [&] { return !get<UserModel>().loading(); });
        // A sign-in's reply brings the day's clear when it is due, and with it the countdown goes.
        settle();
        // The countdown is opened by the title CONFIRM_CLEAR_DATA_VIEW, but currentView() gives
        // its name as ConfirmClearTimeView.
        if (currentView() == "ConfirmClearTimeView")
            tap("reqestExtensionButton");
    }

    void returnToLogin() {
        // Goes back within the running app, from whatever screen is on top. What the fields hold
        // afterwards is what the app kept in memory, while a second launch() shows what was
        // stored.
        get<ApplicationStateModel>().popAll(ViewTitles::LOGIN_VIEW);
        waitForView("LoginView");
    }

    EntryPages pages{*this};
    const portal::Rep rep = portal.demoRep();
};

using TermsTest = LoginTest;

} // namespace

TEST_F(LoginTest, FailedChecksAreListedInPlaceOfTheStorageWarningAndSendNothing) {
    // A volume whose free space cannot be told (-1) is no reason to warn.
    for (const qint64 free : {qint64(50'000'000), qint64(-1)}) {
        // Free space is set before launch(), since the warning is looked for as soon as the screen
        // is up.
        device.info.freeBytes = free;
        launch();
        EXPECT_FALSE(isShown("errorLabel")) << free;
    }
    EXPECT_EQ(textOf("versionLabel"), "1.0.0");

    device.info.freeBytes = 50'000'000;

    // One byte less, 49,999,999, brings the warning that 50,000,000 did not, so the limit itself
    // still counts as enough.
    --device.info.freeBytes;
    launch();
    EXPECT_EQ(textOf("errorLabel"), "You device currently has less than 50mb. You may run into issues saving photos.");

    // Both fields are empty, so both checks fail and give one line each, in the order of the
    // fields. Comparing the whole text also shows that the storage warning is gone.
    tap("submitButton");
    EXPECT_EQ(textOf("errorLabel"), "Email: Enter your e-mail address.\nPassword: Enter your password.");
    // The domain has no dot, and the password is filled in, so the e-mail line is the one that
    // remains.
    pages.submitLogin("dana@example", "secret");
    EXPECT_EQ(textOf("errorLabel"), "Email: This is not an e-mail address.");
    EXPECT_FALSE(get<UserModel>().selectedUser());
}

TEST_F(LoginTest, EnterMovesOnAndSignsInOnceWithTheFormLocked) {
    launch();
    // The hold is set before anything is typed, so that the request cannot be answered before the
    // locked form has been looked at.
    portal.hold(LOGIN);
    // The space after the address is deliberate: the sign-in must succeed in spite of it.
    type("emailInput", rep.email + ' ');
    // Return moves the focus to the password field. typeKeys() names no field, so the password
    // arrives there only if the focus has moved.
    press(Qt::Key_Return);
    typeKeys(rep.password);
    EXPECT_FALSE(item("passwordInput")->property("displayText").toString().contains(rep.password));
    // The second press comes while the first one's request is on its way. The count of LOGIN
    // requests at the end shows that it sent nothing.
    press(Qt::Key_Return);
    press(Qt::Key_Return);

    waitFor("the request", [&] { return portal.heldCount() == 1; });
    EXPECT_TRUE(isShown("busyIndicator"));
    for (const char* name : {"emailInput", "passwordInput", "rememberMeCheckbox", "submitButton"})
        EXPECT_FALSE(isEnabled(name)) << name;

    portal.release();
    waitForView("MobileTermsAndConditionsView");
    EXPECT_EQ(portal.requests(LOGIN).size(), 1);
}

// The three failures follow each other in one launch, so each step also shows that its message
// replaces the one before.
TEST_F(LoginTest, AWrongPasswordAnOldVersionAndAStoppedPortalEachSaySoAndLeaveTheScreenUsable) {
    launch();
    pages.submitLogin(rep.email, "wrong");
    const QString refusal = textOf("errorLabel");
    // The refusal's wording is not fixed here. It has to occur in the portal's own reply, which
    // shows that the label passes on the portal's words.
    EXPECT_TRUE(portal.last(LOGIN).reply.contains(refusal.toUtf8())) << refusal.toStdString();

    // The app is at 1.0.0, so from here even the right password is refused, and the download
    // button takes the place of the submit button.
    portal.setAppVersion("2.0.0");
    pages.submitLogin(rep.email, rep.password);
    EXPECT_EQ(textOf("errorLabel"), UserModel::BAD_VERSION_ERROR);
    EXPECT_FALSE(isShown("submitButton"));
    tap("downloadButton");
    EXPECT_THAT(device.links.opened, ElementsAre(QUrl(portal.baseUrl() + "app.html")));

    portal.stop();
    // The submit button is hidden at this point, so Return in the password field is the way to
    // send the form again.
    tap("passwordInput");
    press(Qt::Key_Return);
    // Looked up for its presence alone: once the failure is no longer about the version, the
    // submit button is back.
    item("submitButton");
    EXPECT_THAT(textOf("errorLabel"), testing::Not(testing::AnyOf(refusal, QString(UserModel::BAD_VERSION_ERROR))));
    EXPECT_FALSE(isShown("downloadButton"));

    // The version is put back before the portal starts, so that the next sign-in is not refused
    // for it. The entries typed earlier are still in the fields, so a tap is enough.
    portal.setAppVersion("1.0.0");
    ASSERT_TRUE(portal.start());
    tap("submitButton");
    waitForView("MobileTermsAndConditionsView");
}

TEST_F(LoginTest, ThePasswordIsOfferedOnlyToARepWhoAskedToBeRemembered) {
    launch();
    pages.signIn(rep, true);
    launch();
    EXPECT_THAT(entries(), ElementsAre(rep.email, rep.password, "true"));

    // Unticking counts from the next sign-in on. After it the running app still offers the address
    // without the password, and a new launch offers neither.
    tap("rememberMeCheckbox");
    tap("submitButton");
    waitForView("MainMenuView");
    returnToLogin();
    EXPECT_THAT(entries(), ElementsAre(rep.email, "", "false"));
    launch();
    EXPECT_THAT(entries(), ElementsAre("", "", "false"));
}

TEST_F(LoginTest, AssistiveToolsReadARememberedPasswordOnlyAsMaskedCharacters) {
    launch();
    pages.signIn(rep, true);
    launch();
    // An assertion, because without the remembered password in the field the comparisons with the
    // mask would prove nothing.
    ASSERT_EQ(textOf("passwordInput"), rep.password);

    const QString masked(rep.password.size(), u'•');
    // Reads a field by three routes that a tool may take: its value, its whole text, and the line
    // at offset 0. All three have to give the same.
    const auto read = [&](const QString& name) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(item(name));
        QAccessibleTextInterface* text = field->textInterface();
        int start = 0, end = 0;
        return QStringList{field->text(QAccessible::Value), text->text(0, text->characterCount()),
                           text->textAtOffset(0, QAccessible::LineBoundary, &start, &end)};
    };
    EXPECT_THAT(read("passwordInput"), testing::Each(masked));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(item("passwordInput"))->state().passwordEdit);
    // The same three routes give the e-mail address in clear, so the bullets above come from
    // masking and not from a query that fails.
    EXPECT_THAT(read("emailInput"), testing::Each(rep.email));
}

TEST_F(LoginTest, EveryTextQueryOfTheFieldsReturnsAndTheMaskedOneGivesOnlyMaskCharacters) {
    launch();
    // The spaces and the full stop make several words and two sentences, so a query that worked on
    // the clear text would find boundaries that the mask does not have.
    const QString password = "two words. And more";
    type("emailInput", rep.email);
    type("passwordInput", password);

    // A query that never returns would hold the screen, and this test, until killed: it fails here instead.
    const std::jthread watchdog([](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is always false, so the wait ends either after 20 s or on a stop request,
        // and stop_requested() tells the two apart. The stop comes from the jthread's destructor
        // at the end of the test, so a test that passes does not wait out the time.
        if (!std::condition_variable_any().wait_for(lock, stop, 20s, [] { return false; }) && !stop.stop_requested()) {
            std::fputs("A text query of a field did not return within 20 s\n", stderr);
            // Ends the process without unwinding or joining anything, since the test's thread is
            // stuck in the query and could not be joined.
            std::_Exit(EXIT_FAILURE);
        }
    });
    using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    // Pointers to the three members, which share one signature, let the loops below call each of
    // them with every boundary.
    const auto queries = {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                          &QAccessibleTextInterface::textAfterOffset};
    const auto boundaries = {QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                             QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    // Every piece of the field's text that the queries give, by boundary, for the offsets in and just around it.
    const auto pieces = [&](const QString& name) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(item(name))->textInterface();
        QMap<QAccessible::TextBoundaryType, QStringList> found;
        for (const QAccessible::TextBoundaryType boundary : boundaries) {
            for (const Query query : queries) {
                // The offsets run from one before the text to one past its end. For the password
                // of 19 characters that is -1 to 20, so 22 offsets for each query and boundary,
                // and 66 pieces for each boundary.
                for (int offset = -1; offset <= text->characterCount() + 1; ++offset) {
                    int start = 0, end = 0;
                    found[boundary] << (text->*query)(offset, boundary, &start, &end);
                }
            }
        }
        return found;
    };

    const QString mask(password.size(), u'•');
    // Called on a temporary map, asKeyValueRange() takes the map over, so it lives as long as the
    // loop.
    for (const auto& [boundary, texts] : pieces("passwordInput").asKeyValueRange()) {
        // A piece may be any run of bullets up to the password's length, or empty where a query
        // has nothing to give.
        for (const QString& piece : texts)
            EXPECT_TRUE(mask.contains(piece)) << boundary << ": " << piece.toStdString();
    }
    // Text without a word in it, as the mask is, may be typed in clear too.
    for (const QString& shown : {QString("-- @ --"), rep.email}) {
        type("emailInput", shown);
        for (const auto& [boundary, texts] : pieces("emailInput").asKeyValueRange()) {
            for (const QString& piece : texts)
                EXPECT_TRUE(shown.contains(piece)) << boundary << ": " << piece.toStdString();
        }
    }
    // The word at the start of the address is its first word, as a screen reader moving by words would say it.
    int start = 0, end = 0;
    // The field still holds the address, because that was the last text typed in the loop. The
    // word expected is the part before the @.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(item("emailInput"))
                  ->textInterface()
                  ->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
              rep.email.section('@', 0, 0));
}

TEST_F(LoginTest, WhatWasTypedOutlastsACoveringScreenButNotTheSignIn) {
    launch();
    type("emailInput", rep.email);
    type("passwordInput", rep.password);
    // Two interruptions follow, leaving the app and a screen on top of this one, and the entries
    // are read after both.
    device.lifeCycle.leaveAndReturn();
    device.location.muted = true;
    openScreen(ViewTitles::TURN_ON_GEOLOCATION);
    tap("ignoreButton");
    EXPECT_THAT(entries(), ElementsAre(rep.email, rep.password, "false"));

    tap("submitButton");
    waitForView("MobileTermsAndConditionsView");
    returnToLogin();
    // The box was not ticked, so the password is dropped once the sign-in has gone through.
    EXPECT_EQ(textOf("passwordInput"), "");
}

TEST_F(LoginTest, TheLinksOpenInTheBrowser) {
    launch();
    tap("forgotPasswordLabel");
    // Switched off between the two taps, so the error belongs to the second link. The list below
    // holds both addresses, so it records what was tried and not what succeeded.
    device.links.works = false;
    tap("privacyLabel");

    const auto& config = get<ServiceConfigUtil>();
    EXPECT_THAT(device.links.opened,
                ElementsAre(QUrl(config.FORGOT_PASSWORD_ENDPOINT), QUrl(config.PRIVACY_POLICY_ENDPOINT)));
    EXPECT_EQ(textOf("errorLabel"), "No app on this device can open this link.");
}

TEST_F(LoginTest, AnUpdateAddressThatIsNoWebPageIsRefused) {
    launch();
    portal.setAppVersion("2.0.0");
    type("emailInput", rep.email);
    type("passwordInput", rep.password);
    for (const QString address : {"intent://update#Intent;scheme=mailto;end", "file:///sdcard/Download/dravlin.pdf"}) {
        portal.setAppDownload(address);
        // From the second round on the download button stands where the submit button was, so the
        // form is sent with Return.
        tap("passwordInput");
        press(Qt::Key_Return);
        EXPECT_EQ(textOf("errorLabel"), UserModel::BAD_VERSION_ERROR);
        // Tapped twice, so that a refusal added at each tap would show as a third line.
        tap("downloadButton");
        tap("downloadButton");
        // The reason stays, once, with the refusal and a way on under it.
        const QStringList lines = textOf("errorLabel").split('\n');
        // An assertion, because lines[1] is read below and must exist.
        ASSERT_EQ(lines.size(), 2) << textOf("errorLabel").toStdString();
        EXPECT_EQ(lines[0], UserModel::BAD_VERSION_ERROR);
        EXPECT_TRUE(lines[1].startsWith("This link cannot be opened from the app.")) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains("app store")) << lines[1].toStdString();
        EXPECT_TRUE(isShown("downloadButton"));
        EXPECT_THAT(device.links.opened, IsEmpty());
    }
}

TEST_F(TermsTest, TheyCannotBeAcceptedUnseen) {
    launch();
    // A fault meets one request: the reload below succeeds without the fault being lifted.
    portal.fail(ServiceConfigUtil::HTML_MOBILE_TERMS, portal::Fault::Http500);
    pages.submitLogin(rep.email, rep.password);
    item("reloadButton");
    // Without the page there is nothing to agree to, so the button stays locked until the terms
    // have loaded.
    EXPECT_FALSE(isEnabled("acceptButton"));

    tap("reloadButton");
    EXPECT_TRUE(pageText(item("viewport")).contains("terms", Qt::CaseInsensitive));
    EXPECT_TRUE(isEnabled("acceptButton"));
}

TEST_F(TermsTest, TheirLinksStayInThePageButMailAndCallsLeave) {
    launch();
    pages.submitLogin(rep.email, rep.password);
    expectOnlyMailAndCallsToLeave(*this);
}

TEST_F(TermsTest, OnlyARecordedAcceptanceLeadsToTheMenu) {
    launch();
    pages.submitLogin(rep.email, rep.password);

    portal.fail(ACCEPT, portal::Fault::ErrorReply);
    tap("acceptButton");
    EXPECT_EQ(textOf("errorLabel"), "The portal is closed for maintenance.");

    portal.hold(ACCEPT);
    tap("acceptButton");
    waitFor("the request", [&] { return portal.heldCount() == 1; });
    // The new attempt takes the old message away when it starts, not when its reply comes.
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_FALSE(isEnabled("acceptButton"));
    portal.release();
    waitForView("MainMenuView");
}

TEST_F(TermsTest, AWordlessRefusalMovesOnAndTheNextSignInAsksAgain) {
    const QString toast = "Your acceptance was not recorded, so the terms will be shown again at your next sign-in.";
    launch();
    pages.submitLogin(rep.email, rep.password);
    // The reply holds no words to show the rep, so the menu opens all the same and a toast tells
    // what happened.
    portal.reply(ACCEPT, "7");
    tap("acceptButton");
    waitForView("MainMenuView");
    EXPECT_TRUE(showsText(toast));

    returnToLogin();
    pages.submitLogin(rep.email, rep.password);
    waitForView("MobileTermsAndConditionsView");
}

TEST_F(LoginTest, ARefusalThatLandsUnderTheCountdownIsReadWhenTheScreenComesBack) {
    launch();
    portal.hold(LOGIN);
    pages.submitLogin(rep.email, "wrong");
    coverWhileTheReplyLands();
    waitForView("LoginView");

    const QString refusal = textOf("errorLabel");
    // Checked first, because contains() is true for an empty text.
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_TRUE(portal.last(LOGIN).reply.contains(refusal.toUtf8())) << refusal.toStdString();
    EXPECT_TRUE(isEnabled("submitButton"));
}

TEST_F(TermsTest, AnAcceptanceRecordedUnderTheCountdownLeadsOnOnce) {
    launch();
    pages.submitLogin(rep.email, rep.password);
    waitForView("MobileTermsAndConditionsView");
    portal.hold(ACCEPT);
    tap("acceptButton");
    coverWhileTheReplyLands();
    waitForView("MainMenuView");
    // One request in all: coming back from under the countdown does not send the acceptance again.
    EXPECT_EQ(portal.requests(ACCEPT).size(), 1);
}

TEST_F(TermsTest, AnAcceptanceWhoseReplyWasLostIsToldAsPerhapsRecordedAndMayBeSentAgain) {
    launch();
    pages.submitLogin(rep.email, rep.password);
    waitForView("MobileTermsAndConditionsView");
    // The tap has to wait for the terms to load, since the button is locked until then.
    waitFor("the terms", [&] { return isEnabled("acceptButton"); });
    // The reply is lost, so the app cannot tell whether the acceptance was recorded. The label
    // therefore says both that the network failed and that the outcome is unknown, and the button
    // stays usable.
    portal.fail(ACCEPT, portal::Fault::DropAfter);
    tap("acceptButton");
    waitFor("the reply", [&] { return !get<UserModel>().loading(); });
    EXPECT_EQ(textOf("errorLabel"),
              QString("Network connection not available to the Internet\n") + UserModel::TERMS_UNKNOWN);
    EXPECT_EQ(currentView(), "MobileTermsAndConditionsView");
    tap("acceptButton");
    waitForView("MainMenuView");
    EXPECT_EQ(portal.requests(ACCEPT).size(), 2);
}

TEST_F(LoginTest, ASignInThatWaitsForTheLastRepsWorkSaysWhy) {
    launch();
    leavePrecallOnItsWay();
    returnToLogin();

    // The log is opened before the sign-in, so that the step waited for below cannot be missed.
    EventLog steps(bus(), TrackingEvent::EVENT);
    pages.submitLogin(portal.secondRep().email, portal.secondRep().password);
    // No view changes at this moment, so the tracked step is what tells that the reply has come
    // while the form still waits.
    waitFor("the sign-in's reply", [&] {
        return std::ranges::any_of(steps.events,
                                   [](const TrackingEvent& step) { return step.action == "Login Result"; });
    });
    EXPECT_THAT(textOf("waitLabel").toStdString(), testing::HasSubstr("The portal has let you in."));
    EXPECT_FALSE(isEnabled("submitButton"));

    // Lets the first rep's work finish, which is what the second rep's sign-in was waiting for.
    portal.release();
    waitForView("MainMenuView");
    EXPECT_EQ(get<UserModel>().selectedUser()->email, portal.secondRep().email);
}
