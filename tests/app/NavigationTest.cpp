/*
 * Moves the application state through its stack of titles and checks which screens the navigator
 * builds, shows and removes in answer. The fixture maps one probe mediator to several titles, and
 * each probe writes its life cycle into a journal that the fixture owns. State changes take effect
 * in the stack at once but on the screens a frame later, so a test makes its moves first and then
 * calls lines(), which settles the screens and empties the journal. An expectation on lines()
 * therefore covers just what happened since the previous call.
 */
#include "app/ScreenMap.h"
#include "events/ModelUpdateEvent.h"
#include "events/TrackingEvent.h"
#include "support/ScreenTest.h"
#include "vos/ViewTitles.h"

#include <stdexcept>

namespace {

struct Journal {
    QStringList lines;
};

/// Writes down its life, under the title that it is given as data.
class ProbeMediator : public ViewMediatorBase {
public:
    ProbeMediator(MediatorContext& context, Journal& journal) : ViewMediatorBase(context), _journal(journal) {}

    // Writes before it throws, so a test can tell that the handler ran and that its error was
    // stopped on the way out.
    void onHomeButton_clickHandler() override {
        _write("throws");
        throw std::runtime_error("stopped");
    }

protected:
    void onRegister() override {
        ViewMediatorBase::onRegister();
        // A probe that is still registered reports "heard" on a location change, which tells
        // listening screens from covered ones.
        listen(ModelUpdateEvent::LOCATION_CHANGE, &ProbeMediator::_onLocation_changeHandler);
    }
    void setViewOnce() override { _write("once"); }
    void setView() override { _write("shown"); }
    void onRemove() override { _write("removed"); }

private:
    void _onLocation_changeHandler() { _write("heard"); }
    // A screen opened without WebViewData has an empty title, so the location warning that the
    // state opens by itself appears as " removed", with a leading space.
    void _write(const QString& what) { _journal.lines << viewData<WebViewData>().title + ' ' + what; }

    Journal& _journal;
};

class NavigationTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        // Mapped before any probe is opened, since the probes take the journal from the injector.
        app->context().injector.mapValue<Journal>(journal);
        const QString folder = QUrl::fromLocalFile(DRAVLIN_TESTS_DIR "/app/screens/").toString();
        ScreenMap screens(app->context());
        screens.map<ProbeMediator>(folder + "ProbeView",
                                   {"A", "B", "C", ViewTitles::MAIN_MENU_VIEW, ViewTitles::TURN_ON_GEOLOCATION});
        screens.map<ProbeMediator>(folder + "KeptProbeView", {"Kept"});
        state().popAll("A", WebViewData{"A"});
        // Discards what opening A has written, so a test begins with A on screen and an empty
        // journal.
        lines();
    }
    // Mediators refer to the journal, a member of this fixture that is destroyed before the base
    // class, so the app has to stop first.
    void TearDown() override { stopApp(); }

    ApplicationStateModel& state() { return get<ApplicationStateModel>(); }
    // The title doubles as the data, which is how a probe knows the name to sign its lines with.
    void moveTo(const QString& title) { state().moveToView(title, WebViewData{title}); }

    /// What the mediators have written since the last call, once the screens have settled.
    QStringList lines() {
        settle();
        return std::exchange(journal.lines, {});
    }

    Journal journal;
};

} // namespace

TEST_F(NavigationTest, TheScreensFollowTheTitlesOneFrameLaterAndInOrder) {
    moveTo("B");
    moveTo("B");
    moveTo("C");
    state().moveBackView();
    // The repeated B was not stacked twice, and C came and went before a frame had passed.
    EXPECT_THAT(state().viewStack(), ElementsAre("A", "B"));
    EXPECT_THAT(journal.lines, IsEmpty());
    // Just the end state is built: C has left no line at all.
    EXPECT_THAT(lines(), ElementsAre("A removed", "B once", "B shown"));
    EXPECT_EQ(navigator()->views().size(), 2);

    moveTo("A");
    // Replaces the stack before A could be shown, so B gives way to C directly.
    state().popAll("C", WebViewData{"C"});
    EXPECT_THAT(lines(), ElementsAre("B removed", "C once", "C shown"));
    EXPECT_EQ(navigator()->views().size(), 1);
}

TEST_F(NavigationTest, TheMainMenuStandsAloneAndATitleWithoutAScreenOpensNothing) {
    // An unmapped title still enters the stack, but A stays on screen and writes nothing.
    moveTo(ViewTitles::DETAILS_VIEW);
    EXPECT_THAT(lines(), IsEmpty());

    moveTo(ViewTitles::MAIN_MENU_VIEW);
    settle();
    EXPECT_EQ(navigator()->views().size(), 1);
    EXPECT_THAT(state().viewStack(), ElementsAre("A", "Details", "Main Menu"));
}

TEST_F(NavigationTest, ACoveredScreenIsDeafAndComesBackRebuiltWithItsData) {
    // The pointer turns null when the item is deleted, which proves that covering A destroys its
    // view instead of hiding it.
    const QPointer<QQuickItem> covered = item("probe");
    moveTo("B");
    lines();
    EXPECT_FALSE(covered);

    state().setLocation(1, 2);
    state().moveBackView();
    // B alone hears the location change. A is built afresh, yet it knows its title, so its data
    // outlived the view.
    EXPECT_THAT(lines(), ElementsAre("B heard", "B removed", "A once", "A shown"));
}

TEST_F(NavigationTest, AKeptViewSurvivesUnderAnotherAndGetsANewMediator) {
    // A real slide, though a short one, moves the view aside, which gives the check of its scene
    // position below something to prove.
    navigator()->setProperty("slideDuration", 20);
    moveTo("Kept");
    const QPointer<QQuickItem> kept = item("keptProbe");
    const QPointer<QObject> firstMediator = kept->property("mediator").value<QObject*>();
    moveTo("B");
    lines();
    EXPECT_FALSE(isShown("keptProbe"));

    state().moveBackView();
    EXPECT_THAT(lines(), ElementsAre("B removed", "Kept once", "Kept shown"));
    EXPECT_EQ(item("keptProbe"), kept);
    EXPECT_EQ(kept->mapToScene({0, 0}), QPointF(0, 0));
    // Keeping applies to the item alone; its mediator is replaced at the return.
    EXPECT_FALSE(firstMediator);

    state().moveBackView();
    settle();
    // The view is kept while covered, not after it has been popped itself.
    EXPECT_FALSE(kept);
}

TEST_F(NavigationTest, ReturningFromTheBackgroundRepeatsOnlyThePerShowingSetUp) {
    EventLog shown(bus(), TrackingEvent::VIEW);
    emit device.lifeCycle.deactivated();
    EXPECT_FALSE(device.location.running);

    emit device.lifeCycle.activated();
    EXPECT_TRUE(device.location.running);
    state().setLocation(1, 2);
    // No "once" and a single "heard": the return neither repeats the one-time set-up nor adds a
    // second listener.
    EXPECT_THAT(lines(), ElementsAre("A shown", "A heard"));
    EXPECT_THAT(shown.events, IsEmpty());
}

TEST_F(NavigationTest, WithLocationOffAMoveGoesBeneathTheWarningAndIsShownWhenItGoes) {
    device.location.muted = true;
    moveTo("B");
    lines();
    moveTo("C");
    moveTo("C");
    EXPECT_THAT(state().viewStack(), ElementsAre("A", "B", "C", "Turn On Geolocation"));
    EXPECT_THAT(lines(), IsEmpty());
    // C already has its place among the views, although its mediator is not set up until the
    // warning leaves.
    EXPECT_EQ(navigator()->views().size(), 4);

    // Location is still off here, so the warning is told to stand down before it is popped.
    state().ignoreGeolocationWarning();
    state().moveBackView();
    EXPECT_THAT(state().viewStack(), ElementsAre("A", "B", "C"));
    EXPECT_THAT(lines(), ElementsAre(" removed", "C once", "C shown"));
}

TEST_F(NavigationTest, APopAllOrTheMainMenuUnderTheWarningReplacesOnlyWhatIsBeneathIt) {
    device.location.muted = true;
    moveTo("B");
    lines();
    state().popAll("C", WebViewData{"C"});
    EXPECT_THAT(state().viewStack(), ElementsAre("C", "Turn On Geolocation"));
    moveTo(ViewTitles::MAIN_MENU_VIEW);
    settle();
    EXPECT_EQ(navigator()->views().size(), 2);
    EXPECT_EQ(state().currentView(), ViewTitles::TURN_ON_GEOLOCATION);

    state().ignoreGeolocationWarning();
    state().moveBackView();
    // C was replaced while it lay beneath the warning, so it never appears in the journal.
    EXPECT_THAT(lines(), ElementsAre(" removed", "Main Menu once", "Main Menu shown"));
}

TEST_F(NavigationTest, TheWarningAsTheFirstScreenTakesNoMoveAndAPopAllReplacesIt) {
    // Nothing is signed in beneath it: a move there, as the clear's countdown, would open a way round the sign-in.
    state().popAll(ViewTitles::TURN_ON_GEOLOCATION);
    moveTo("B");
    EXPECT_THAT(state().viewStack(), ElementsAre("Turn On Geolocation"));
    state().popAll("C", WebViewData{"C"});
    EXPECT_THAT(state().viewStack(), ElementsAre("C"));
    EXPECT_THAT(lines(), testing::Contains("C shown"));
}

TEST_F(NavigationTest, AnErrorInATapHandlerNeverReachesTheViewsScript) {
    QQuickItem* probe = item("probe");
    QMetaObject::invokeMethod(probe, "callMediator");
    // The view's script sets this after its call, so it got past the handler that threw.
    EXPECT_TRUE(probe->property("returned").toBool());
    navigator()->activeView()->homeClicked();
    EXPECT_THAT(lines(), ElementsAre("A throws", "A throws"));
}

TEST_F(NavigationTest, ASlideThatIsCutShortLeavesNoScreenStanding) {
    // Ten minutes, so the slide to B is still running when the move to C begins.
    navigator()->setProperty("slideDuration", 600'000);
    for (const char* title : {"B", "C"}) {
        moveTo(title);
        waitFor("the move", [&] { return app->context().callLaterQueue.isEmpty(); });
    }
    // The outgoing B and the incoming C; A must not be left visible behind them.
    EXPECT_EQ(std::ranges::count_if(navigator()->childItems(), &QQuickItem::isVisible), 2);
}

TEST_F(NavigationTest, TheBackKeyIsSwallowed) {
    // The platform leaves the app when nobody accepts the key.
    for (const auto& [key, swallowed] : {std::pair(Qt::Key_Back, true), {Qt::Key_F1, false}}) {
        // Both halves of a key stroke are checked, and F1 shows that other keys pass through.
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, {});
            QCoreApplication::sendEvent(window(), &event);
            EXPECT_EQ(event.isAccepted(), swallowed);
        }
    }
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(NavigationTest, TheAppStartsBehindASplashThatStaysFourSeconds) {
    createApp();
    EventLog started(bus(), ContextEvent::STARTUP_COMPLETE);
    ASSERT_TRUE(show());
    ASSERT_TRUE(started.waitFor());
    EXPECT_EQ(state().currentView(), "Login");

    // Over the login screen, whose action bar would be dark in this corner.
    settle();
    EXPECT_EQ(window()->grabWindow().pixelColor(2, 2).name(), "#ffffff");
    // One millisecond short of four seconds, then the last one, to pin the exact moment.
    device.clock.advance(3999ms);
    EXPECT_TRUE(isShown("splash"));
    device.clock.advance(1ms);
    settle();
    EXPECT_FALSE(isShown("splash"));
}
