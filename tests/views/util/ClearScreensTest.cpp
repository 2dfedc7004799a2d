/*
 * Checks the clearing of the app's data that falls due at four o'clock each day, with its
 * countdown, its extension and the ways to clear by hand. Time comes from a test clock: advance
 * lets time pass, while setNow moves the wall clock alone, and many tests turn on the difference
 * between the two. A launch gives a new window, so the listener that counts the clears is hung on
 * it afterwards; relaunch does this and sets the count to nought. Passes of a loop share the
 * clock, which runs on from one to the next.
 */
#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/UserModel.h"
#include "services/local/DatabaseConnection.h"
#include "services/local/PropertiesDatabase.h"
#include "support/DatabaseFault.h"
#include "support/ScreenTest.h"
#include "support/pages/EntryPages.h"
#include "utils/ServiceConfigUtil.h"
#include "views/navigation/MediatedView.h"
#include "views/util/mediators/ConfirmClearTimeMediator.h"
#include "vos/ViewTitles.h"

#include <variant>

namespace {

class ClearScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        bus().listen(SetDataEvent::CLEAR_DATA, window(), [this] { ++clears; });
        // No one is signed in here: the stack is Login and Checklist, which is what tests without
        // a sign-in expect to find beneath the countdown.
        openScreen(ViewTitles::CHECKLIST_VIEW);
    }

    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }
    qsizetype visitsStored() { return runSql(get<DatabaseConnection>(), "SELECT id FROM schedules").size(); }

    /// Starts the app again, and counts its clears from nought.
    void relaunch() {
        launch();
        clears = 0;
        bus().listen(SetDataEvent::CLEAR_DATA, window(), [this] { ++clears; });
    }

    void reachTheClearTime() {
        // The clock jumps to the clear time, and the second that follows gives the app a tick to
        // notice it; the countdown then starts at its full two minutes.
        device.clock.setNow(get<ApplicationStateModel>().clearTime());
        device.clock.advance(1s);
        waitForView("ConfirmClearTimeView");
    }

    // Counts the CLEAR_DATA events, that is the attempts: a clear that fails on the database is
    // counted too.
    int clears = 0;
};

} // namespace

TEST_F(ClearScreensTest, TheCountdownRunsOnBehindTheHomeButtonAndEndsInTheClear) {
    reachTheClearTime();
    EXPECT_EQ(textOf("closeTimerLabel"), "Application data clear in: 2m 0s");
    device.clock.advance(55s);
    EXPECT_EQ(textOf("closeTimerLabel"), "Application data clear in: 1m 5s");

    tap("homeButton");
    EXPECT_THAT(titles(), ElementsAre("Main Menu"));
    // 55 s and 64 s make 119 of the 120 seconds, so one is left. The label is read without opening
    // a screen: the countdown has come back up by itself after the home button.
    device.clock.advance(64s);
    EXPECT_EQ(textOf("closeTimerLabel"), "Application data clear in: 0m 1s");
    EXPECT_EQ(clears, 0);
    device.clock.advance(1s);
    EXPECT_EQ(clears, 1);
}

TEST_F(ClearScreensTest, TheCountdownOpensNoWayRoundTheSignIn) {
    tap("homeButton");
    reachTheClearTime();
    tap("homeButton");
    device.clock.advance(1s);
    tap("reqestExtensionButton");
    EXPECT_THAT(titles(), ElementsAre("Login"));
}

TEST_F(ClearScreensTest, AnExtensionPutsTheClearOffForHalfAnHour) {
    reachTheClearTime();
    tap("reqestExtensionButton");
    device.clock.advance(1799s);
    EXPECT_THAT(titles(), ElementsAre("Login", "Checklist"));
    EXPECT_EQ(clears, 0);
    device.clock.advance(1s);
    EXPECT_EQ(clears, 1);
}

TEST_F(ClearScreensTest, AnExtensionOutlastsARestartAndEndsWhenItWouldHave) {
    signIn();
    selectVisit("steps");
    reachTheClearTime();
    tap("reqestExtensionButton");
    // Worked out at the tap, as the yardstick for the rest of the test: the restart falls ten
    // minutes into the half hour and must not start it afresh.
    const QDateTime ends = device.clock.now().addSecs(ApplicationStateModel::WAIT_CLEAR_TIME_INTERVAL);

    // The app ends and is started again within the half hour, and the rep signs in: nothing is cleared yet.
    device.clock.advance(10min);
    relaunch();
    signIn();
    EXPECT_EQ(visitsStored(), 1);
    device.clock.advance(std::chrono::milliseconds(device.clock.now().msecsTo(ends)) - 1s);
    EXPECT_EQ(get<ApplicationStateModel>().currentView(), "Main Menu");
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(visitsStored(), 1);
    device.clock.advance(1s);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(visitsStored(), 0);
    EXPECT_THAT(titles(), ElementsAre("Login"));
}

TEST_F(ClearScreensTest, AnExtensionKeepsWhatReallyPassedOfItAcrossARestart) {
    // Ten minutes into the extension the clock is set, the app ends, the device is perhaps started again, and the rep
    // signs in again to finish.
    const struct {
        const char* what;
        std::chrono::hours clockSet;
        std::optional<std::chrono::minutes> offFor; ///< The device is started again after this long.
        std::chrono::seconds clearsAfter;           ///< From the tap on Request Extension.
    } cases[]{
        {"the clock set forward an hour", 1h, {}, 1800s},
        {"the clock set back an hour", -1h, {}, 1800s},
        {"the device started again", 0h, 5min, 1800s},
        // Then the wall clock is all there is, and the extension is no longer than granted from the start on.
        {"the clock set back an hour, and the device started again", -1h, 5min, 10min + 5min + 1800s},
    };
    // In the last row the wall clock stands 50 minutes before the tap when the app stops, and 45
    // before it after the reboot. The extension was to end 30 minutes after the tap, so the wall
    // clock would leave 75 minutes; that is cut to the 30 granted, and the clear comes 10 + 5 + 30
    // = 45 minutes after the tap. In the row with the reboot alone 15 minutes are left, which
    // makes 1800 s from the tap again.
    for (const auto& [what, clockSet, offFor, clearsAfter] : cases) {
        SCOPED_TRACE(what);
        launch();
        // The clock has run on since the last pass, so the portal is given the same day before the
        // sign-in.
        portal.setToday(device.clock.now().date());
        signIn();
        selectVisit("steps");
        reachTheClearTime();
        tap("reqestExtensionButton");
        // Taken from the running time and not from the wall clock, which the test is about to
        // move; the waits below are measured from here.
        const auto granted = device.clock.elapsed();

        device.clock.advance(10min);
        device.clock.setNow(device.clock.now().addSecs(std::chrono::seconds(clockSet).count()));
        stopApp();
        if (offFor)
            device.clock.reboot(*offFor);
        relaunch();
        signIn();
        EXPECT_EQ(clears, 0);
        EXPECT_EQ(visitsStored(), 1);

        // What is left is rounded up to the second at the start.
        device.clock.advance(granted + clearsAfter - 1s - device.clock.elapsed());
        EXPECT_EQ(clears, 0);
        device.clock.advance(2s);
        EXPECT_EQ(clears, 1);
        EXPECT_EQ(visitsStored(), 0);
        EXPECT_THAT(titles(), ElementsAre("Login"));
    }
}

TEST_F(ClearScreensTest, AClearClearsItsDayOnceWhenTheClockStandsBack) {
    // The clock is set back an hour during the countdown or the extension, and left so.
    enum class Step { Back, Extend, Home, ClearNow, Yes };
    using Move = std::variant<int, Step>;
    const struct {
        const char* how;
        QList<Move> moves;
    } cases[]{
        {"Clear Now", {30, Step::Back, Step::ClearNow}},
        {"the extension runs out", {Step::Extend, 600, Step::Back}},
        {"Yes on Clear Data in the extension", {Step::Extend, 600, Step::Back, Step::Yes}},
        {"the countdown runs out", {30, Step::Back, Step::Home}},
    };
    for (const auto& [how, moves] : cases) {
        for (const bool restarts : {false, true}) {
            SCOPED_TRACE(QString("%1%2").arg(how, restarts ? ", then a restart" : "").toStdString());
            relaunch();
            openScreen(ViewTitles::CHECKLIST_VIEW);
            reachTheClearTime();
            // Read before the clock goes back, so that it is the day whose clear is under test.
            const QDate day = device.clock.now().date();

            for (const Move& move : moves) {
                if (const int* seconds = std::get_if<int>(&move))
                    device.clock.advance(std::chrono::seconds(*seconds));
                else if (std::get<Step>(move) == Step::Back)
                    device.clock.setNow(device.clock.now().addSecs(-3600));
                else if (std::get<Step>(move) == Step::Extend)
                    tap("reqestExtensionButton");
                else if (std::get<Step>(move) == Step::ClearNow)
                    tap("clearNowButton");
                else if (std::get<Step>(move) == Step::Yes) {
                    openScreen(ViewTitles::CLEAR_DATA_VIEW);
                    tap("yesButton");
                } else {
                    // The clear that is under way keeps its countdown up, whatever the clock says.
                    tap("homeButton");
                    device.clock.advance(1s);
                    waitForView("ConfirmClearTimeView");
                }
            }
            // Ticks on until the clear comes; the limit of 3600 lies above the 1800 of an
            // extension and ends the loop when no clear comes at all.
            for (int waited = 0; clears == 0 && waited < 3600; ++waited)
                device.clock.advance(1s);
            ASSERT_EQ(clears, 1);
            // The clear has to have come while the clock stood before four, or the rest shows
            // nothing. For the extension that runs out: about 04:10 after 600 s, 03:10 once set
            // back, and 03:30 when the remaining 1200 s are over.
            EXPECT_LT(device.clock.now().time(), QTime(4, 0));

            if (restarts)
                relaunch();
            signIn();
            // Takes the clock past four o'clock a second time on the same day, where a day not
            // marked as cleared would bring the countdown up again.
            while (device.clock.now().time() < QTime(4, 5))
                device.clock.advance(1min);
            settle();
            // After a restart the count began again at nought, so 0 and 1 both mean that no second
            // clear came.
            EXPECT_EQ(clears, restarts ? 0 : 1);
            EXPECT_NE(currentView(), "ConfirmClearTimeView");
            EXPECT_EQ(get<ApplicationStateModel>().clearTime(), QDateTime(day.addDays(1), QTime(4, 0)));
        }
    }
}

TEST_F(ClearScreensTest, AClearAfterFourOClockClearsThatDayAcrossARestart) {
    // The app starts after four o'clock, the data is cleared, the rep works, and the clock is then set back before four
    // o'clock and the app started again.
    const struct {
        const char* how;
        QTime starts;
        bool yes; ///< Yes on Clear Data; else the sign-in clears, as nothing was cleared that day.
    } cases[]{
        {"the sign-in at 04:20", QTime(4, 20), false},
        {"Yes on Clear Data at ten", QTime(10, 0), true},
    };
    for (const auto& [how, starts, yes] : cases) {
        SCOPED_TRACE(how);
        // Each pass moves on a day, because the day of the last pass has already had its clear.
        const QDate day = device.clock.now().date().addDays(1);
        device.clock.setNow(QDateTime(day, starts));
        relaunch();
        portal.setToday(day);
        if (yes) {
            openScreen(ViewTitles::CLEAR_DATA_VIEW);
            tap("yesButton");
        }
        signIn();
        selectVisit("steps");
        // Exactly one in both rows: the tap on Yes spares the sign-in its own clear, and without
        // the tap the sign-in makes it.
        ASSERT_EQ(clears, 1);

        device.clock.setNow(QDateTime(day, QTime(3, 30)));
        stopApp();
        relaunch();
        signIn();
        while (device.clock.now().time() < QTime(4, 5))
            device.clock.advance(1min);
        settle();
        // relaunch has reset the count, so the clear checked above is not in it; the stored visit
        // is the second proof that the data was left alone.
        EXPECT_EQ(clears, 0);
        EXPECT_EQ(visitsStored(), 1);
        EXPECT_NE(currentView(), "ConfirmClearTimeView");
        EXPECT_EQ(get<ApplicationStateModel>().clearTime(), QDateTime(day.addDays(1), QTime(4, 0)));
    }
}

TEST_F(ClearScreensTest, AClearThatHadComeWhenTheAppEndedComesAtTheStartWhateverTheClock) {
    // The app ends in the countdown or the extension, and is started again once that would have run out, with the clock
    // set back an hour, before four o'clock: the countdown is up at once, and the day is cleared once.
    const struct {
        const char* when;
        bool extends;
        std::chrono::minutes offFor;
    } cases[]{
        {"in the countdown", false, 1min},
        {"in the extension", true, 40min},
    };
    for (const auto& [when, extends, offFor] : cases) {
        SCOPED_TRACE(when);
        relaunch();
        portal.setToday(device.clock.now().date());
        signIn();
        selectVisit("steps");
        reachTheClearTime();
        if (extends)
            tap("reqestExtensionButton");
        device.clock.advance(30s);
        stopApp();
        // Time passes while the app is stopped, and then the wall clock goes back, so the next
        // start cannot tell from the time of day that the clear is due.
        device.clock.advance(offFor);
        device.clock.setNow(device.clock.now().addSecs(-3600));
        ASSERT_LT(device.clock.now().time(), QTime(4, 0));

        relaunch();
        device.clock.advance(1s);
        waitForView("ConfirmClearTimeView");
        device.clock.advance(ApplicationStateModel::AUTO_CLEAR_TIME_INTERVAL * 1s);
        EXPECT_EQ(clears, 1);
        EXPECT_EQ(visitsStored(), 0);

        signIn();
        while (device.clock.now().time() < QTime(4, 5))
            device.clock.advance(1min);
        EXPECT_EQ(clears, 1);
    }
}

TEST_F(ClearScreensTest, AClearAtAClockADayAheadSkipsNoRealDay) {
    // Data is cleared while the clock stands a day ahead; it is then put right.
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "then a restart" : "running on");
        relaunch();
        const QDateTime now = device.clock.now();
        device.clock.setNow(now.addDays(1));
        openScreen(ViewTitles::CLEAR_DATA_VIEW);
        tap("yesButton");
        ASSERT_EQ(clears, 1);
        device.clock.setNow(now);
        if (restarts) {
            relaunch();
            // relaunch set the count to nought; putting the clear back in lets both passes expect
            // 2 at the end.
            clears = 1;
        }

        // Four o'clock on the very date that the clock showed when Yes was tapped: that clear was
        // made on the real day before and must not count for this one.
        const QDateTime moment(now.date().addDays(1), QTime(4, 0));
        device.clock.advance(1s);
        device.clock.setNow(moment);
        device.clock.advance(1s);
        waitForView("ConfirmClearTimeView");
        device.clock.advance(ApplicationStateModel::AUTO_CLEAR_TIME_INTERVAL * 1s);
        EXPECT_EQ(clears, 2);
    }
}

TEST_F(ClearScreensTest, AnExtensionStoredByTheLastVersionIsResumed) {
    // That version stored the end by the wall clock alone, under the same key.
    signIn();
    selectVisit("steps");
    const QDateTime ends(device.clock.now().date().addDays(1), QTime(4, 30, 30));
    ASSERT_TRUE(get<PropertiesDatabase>().write("clearExtensionEnds", ends.toMSecsSinceEpoch()));
    stopApp();
    // The extension ends at 04:30:30 and the app starts at 04:10:30, past four o'clock but with
    // twenty minutes left, so no clear may come at the start.
    device.clock.setNow(ends.addSecs(-20 * 60));

    relaunch();
    EXPECT_TRUE(get<ApplicationStateModel>().requestExtension);
    EXPECT_EQ(clears, 0);
    signIn();
    EXPECT_EQ(clears, 0);
    EXPECT_EQ(visitsStored(), 1);
    device.clock.advance(std::chrono::milliseconds(device.clock.now().msecsTo(ends)) - 1s);
    EXPECT_EQ(clears, 0);
    device.clock.advance(1s);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(visitsStored(), 0);
    // The stored end goes once the clear is made, so that a later start finds no extension to
    // resume.
    EXPECT_FALSE(get<PropertiesDatabase>().read("clearExtensionEnds").isValid());
}

TEST_F(ClearScreensTest, AClockSetBackOrForwardMovesNeitherTheCountdownNorTheExtension) {
    // A wait in seconds, the clock going back or forward an hour, twenty minutes asleep, or a tap on Request Extension.
    enum class Step { Back, Forward, Sleep, Extend };
    using Move = std::variant<int, Step>;
    const struct {
        const char* when;
        QList<Move> moves;
        int clearsAfter; ///< Seconds from the countdown's start.
    } cases[]{
        {"in the extension", {Step::Extend, 10, Step::Back, 5, Step::Forward}, 1800},
        {"in the extension, and left back", {Step::Extend, 10, Step::Back}, 1800},
        {"in the extension, forward", {Step::Extend, 10, Step::Forward}, 1800},
        {"in the extension, asleep", {Step::Extend, 10, Step::Sleep}, 1800},
        {"in the countdown, back before four o'clock", {30, Step::Back, 20, Step::Forward}, 120},
        {"in the countdown, forward", {30, Step::Forward}, 120},
        {"before the extension", {30, Step::Back, 20, Step::Extend, 10, Step::Forward}, 50 + 1800},
    };
    for (const auto& [when, moves, clearsAfter] : cases) {
        SCOPED_TRACE(when);
        relaunch();
        reachTheClearTime();

        // Counts the seconds that really passed; Back and Forward add nothing to it, while the
        // sleep adds its 1200. Asleep in the extension: 10 + 1200 are gone after the moves, and
        // 590 ticks later the clear is due at 1800. Before the extension: 30 + 20 in the
        // countdown, then 1800 from the tap, make 1850.
        int waited = 0;
        for (const Move& move : moves) {
            if (const int* seconds = std::get_if<int>(&move)) {
                device.clock.advance(std::chrono::seconds(*seconds));
                waited += *seconds;
            } else if (std::get<Step>(move) == Step::Extend) {
                tap("reqestExtensionButton");
            } else if (std::get<Step>(move) == Step::Sleep) {
                device.clock.suspend(20min);
                waited += 20 * 60;
            } else {
                const int sign = std::get<Step>(move) == Step::Back ? -1 : 1;
                device.clock.setNow(device.clock.now().addSecs(sign * 3600));
            }
        }
        for (; clears == 0 && waited < 6000; ++waited)
            device.clock.advance(1s);
        EXPECT_EQ(clears, 1);
        EXPECT_EQ(waited, clearsAfter);
        EXPECT_THAT(titles(), ElementsAre("Login"));
    }
}

TEST_F(ClearScreensTest, ClearNowClearsAtOnce) {
    reachTheClearTime();
    tap("clearNowButton");
    EXPECT_EQ(clears, 1);
    EXPECT_THAT(titles(), ElementsAre("Login"));
}

TEST_F(ClearScreensTest, OnlyYesClearsAndItEndsAnExtension) {
    reachTheClearTime();
    tap("reqestExtensionButton");
    for (const char* button : {"noButton", "homeButton"}) {
        openScreen(ViewTitles::CLEAR_DATA_VIEW);
        tap(button);
        EXPECT_EQ(currentView(), "ChecklistView");
    }
    EXPECT_EQ(clears, 0);

    openScreen(ViewTitles::CLEAR_DATA_VIEW);
    tap("yesButton");
    EXPECT_THAT(titles(), ElementsAre("Login"));
    // Runs through the whole extension: had Yes not ended it, a second clear would come within
    // this time.
    device.clock.advance(1800s);
    EXPECT_EQ(clears, 1);
}

TEST_F(ClearScreensTest, AClearThatFailedIsNotCalledComplete) {
    openScreen(ViewTitles::CLEAR_DATA_VIEW);
    {
        // The table is missing for as long as this object lives. The braces end its life before
        // the second tap on Yes, which then succeeds.
        const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), "scans");
        tap("yesButton");
    }
    EXPECT_EQ(textOf("errorLabel"), "Some of the data could not be deleted from this device. Please try again.");

    tap("yesButton");
    EXPECT_THAT(titles(), ElementsAre("Login"));
}

TEST_F(ClearScreensTest, ADueClearThatFailedStaysDue) {
    // It fails, the clock is set back an hour, before four o'clock, and the app runs on or is started again.
    const struct {
        const char* how;
        bool extends; ///< Yes on Clear Data in the extension; else Clear Now in the countdown.
    } cases[]{
        {"Clear Now", false},
        {"Yes on Clear Data in the extension", true},
    };
    for (const auto& [how, extends] : cases) {
        for (const bool restarts : {false, true}) {
            SCOPED_TRACE(QString("%1%2").arg(how, restarts ? ", then a restart" : "").toStdString());
            relaunch();
            reachTheClearTime();
            if (extends) {
                tap("reqestExtensionButton");
                openScreen(ViewTitles::CLEAR_DATA_VIEW);
            }
            {
                const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), "scans");
                tap(extends ? "yesButton" : "clearNowButton");
            }
            ASSERT_EQ(clears, 1);
            device.clock.setNow(device.clock.now().addSecs(-3600));
            if (restarts)
                relaunch();

            device.clock.advance(1s);
            waitForView("ConfirmClearTimeView");
            device.clock.advance(ApplicationStateModel::AUTO_CLEAR_TIME_INTERVAL * 1s);
            // Another attempt has to follow although the clock again reads before four o'clock: it
            // is the first since a relaunch, or the second of a run that went on.
            EXPECT_EQ(clears, restarts ? 1 : 2);
        }
    }
}

TEST_F(ClearScreensTest, ASignInThatClearsUnderTheCountdownEndsIt) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "taken");
        launch();
        // launch, unlike relaunch, leaves the count as it is, so the checks below go by the
        // difference from before.
        bus().listen(SetDataEvent::CLEAR_DATA, window(), [this] { ++clears; });
        // The login reply is held back so that the countdown starts while the sign-in is still
        // under way; once released, the sign-in makes the clear, whether it is refused or taken.
        portal.hold(ServiceConfigUtil::ACTION_LOGIN);
        EntryPages(*this).submitLogin(portal.demoRep().email, refused ? "wrong" : portal.demoRep().password);
        reachTheClearTime();
        const int before = clears;
        waitFor("the request", [this] { return portal.heldCount() == 1; });
        portal.release();
        waitFor("the reply", [this] { return !get<UserModel>().loading(); });
        settle();
        EXPECT_EQ(clears, before + 1);
        const QStringList landed = refused ? QStringList{"Login"} : QStringList{"Login", "Mobile Terms And Conditions"};
        EXPECT_EQ(titles(), landed);
        EXPECT_EQ(isShown("errorLabel"), refused);

        // Nothing is left to count down to today.
        device.clock.advance(130s);
        EXPECT_EQ(clears, before + 1);
        EXPECT_NE(currentView(), "ConfirmClearTimeView");
    }
}

TEST_F(ClearScreensTest, AnExtensionAskedTwiceInOneFrameLeavesTheScreenBeneath) {
    reachTheClearTime();
    // The mediator is called directly, so that no frame lies between the two requests. The first
    // takes the countdown off the stack; the second must not take the Checklist with it.
    auto* countdown = qobject_cast<ConfirmClearTimeMediator*>(navigator()->activeView()->mediator());
    ASSERT_TRUE(countdown);
    countdown->requestExtension();
    countdown->requestExtension();
    settle();
    EXPECT_THAT(titles(), ElementsAre("Login", "Checklist"));
    EXPECT_EQ(currentView(), "ChecklistView");
}
