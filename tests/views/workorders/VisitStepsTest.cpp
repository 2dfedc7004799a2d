/*
 * Takes the steps that come before the work itself, which are precall, components, check-in and
 * rescheduling, through their screens and compares what the rep sees with what the portal was
 * sent. Most tests select the visit "steps", open a screen, let the portal refuse, hold or drop a
 * request, and then read both the screen and the completion flag on `visit`. A step that has been
 * taken leads to "Main Menu", while a refused one stays open with its error. Tests that go through
 * several steps select the visit once, so that they all work on the same object.
 */
#include "support/pages/SummaryPage.h"
#include "views/VisitRequestTest.h"

namespace {

class VisitStepsTest : public VisitRequestTest {
protected:
    // Selects the visit again on each call and replaces `visit`. To reopen a screen for the same
    // selection, the tests call openScreen() directly.
    void open(const QString& title) {
        visit = selectVisit("steps");
        openScreen(title);
    }

    SchedulePtr visit;
};

} // namespace

TEST_F(VisitStepsTest, APrecallNeedsANameAndAPositionAndCanBeSentAgainAfterARefusal) {
    open(ViewTitles::PRECALL_VIEW);
    const portal::Store store = portal.visit("steps").store;
    // The number is dialled through a link, which the device double records instead of opening.
    tap("phoneButton");
    EXPECT_THAT(device.links.opened, ElementsAre(QUrl("tel:" + store.phone)));
    EXPECT_EQ(textOf("storeAddress"), store.address + '\n' + store.city + ", " + store.state + ", ");

    // The fields are checked one after the other: the missing name is reported first, and the
    // position only once the name is there.
    tap("submitButton");
    EXPECT_THAT(textsOf("contactNameInput", "errorString"), ElementsAre("This field is required"));
    // The spaces around the name are deliberate: the request further down must carry it without
    // them.
    pages.enterText("contactNameInput", " Glenn Okafor ");
    tap("submitButton");
    EXPECT_THAT(textsOf("contactNameInput", "errorString"), ElementsAre(""));
    EXPECT_THAT(textsOf("positionCalloutButton", "errorString"), ElementsAre("This field is required"));

    choose("positionCalloutButton", "Store Manager");
    pages.enterText("commentsInput", "Back door, 8 am");
    portal.fail(Config::ACTION_CONFIRM_PRECALL, portal::Fault::ErrorReply);
    tap("submitButton");
    EXPECT_EQ(textOf("errorLabel"), "The portal is closed for maintenance.");
    EXPECT_FALSE(visit->precallComplete);

    // Nothing is entered again, so the values checked below also show that the form survived the
    // refusal.
    tap("submitButton");
    waitForPortal();
    EXPECT_EQ(titles().last(), "Main Menu");
    EXPECT_TRUE(visit->precallComplete);
    EXPECT_EQ(portal.requests(Config::ACTION_GET_CONFIRM_PRECALL_DATA).size(), 1);
    // One refused and one accepted. The two taps on the incomplete form sent nothing.
    EXPECT_EQ(portal.requests(Config::ACTION_CONFIRM_PRECALL).size(), 2);
    const portal::Request sent = portal.last(Config::ACTION_CONFIRM_PRECALL);
    EXPECT_EQ(sent.value("precall_name"), "Glenn Okafor");
    EXPECT_TRUE(sent.value("precall_position").contains("Store Manager"));
    EXPECT_EQ(sent.value("precall_notes"), "Back door, 8 am");
}

TEST_F(VisitStepsTest, APrecallWhoseDataDidNotComeIsDisabledUntilItIsOpenedAgain) {
    // Without its data the form cannot be filled in or sent. Leaving and opening it again is what
    // asks the portal once more.
    portal.fail(Config::ACTION_GET_CONFIRM_PRECALL_DATA, portal::Fault::Http500);
    open(ViewTitles::PRECALL_VIEW);
    waitForPortal();
    EXPECT_FALSE(isEnabled("submitButton"));
    EXPECT_FALSE(isEnabled("contactNameInput"));

    tap("homeButton");
    // A reply with little more than a city. The form opens all the same, but there is no number to
    // call, and the address is a single line.
    portal.reply(Config::ACTION_GET_CONFIRM_PRECALL_DATA, "12~~Dayton~~!$Owner");
    openScreen(ViewTitles::PRECALL_VIEW);
    waitForPortal();
    EXPECT_TRUE(isEnabled("submitButton"));
    EXPECT_FALSE(isEnabled("phoneButton"));
    EXPECT_EQ(textOf("storeAddress"), "Dayton, ");
}

TEST_F(VisitStepsTest, APrecallIsNotSentTwiceForBeingCovered) {
    portal.hold(Config::ACTION_CONFIRM_PRECALL);
    open(ViewTitles::PRECALL_VIEW);
    pages.confirmPrecall("Glenn Okafor", "Store Manager");
    // The first cover comes and goes with the reply still held, so the button has to stay
    // disabled. In the second the reply arrives underneath, and the screen moves on when it
    // returns.
    cover();
    EXPECT_FALSE(isEnabled("submitButton"));

    cover([this] { releaseReply(); });
    EXPECT_EQ(titles().last(), "Main Menu");
}

TEST_F(VisitStepsTest, ComponentsCanBeConfirmedWithoutTheirDetailsAndHoldTheRepWhileThatIsSent) {
    // The details are only for reading. When they fail to come, the project shows as "--" and the
    // components can still be confirmed.
    portal.fail(Config::ACTION_GET_CONFIRM_COMPONENTS_DATA, portal::Fault::ErrorReply);
    open(ViewTitles::COMPONENTS_VIEW);
    waitForPortal();
    EXPECT_EQ(textOf("projectName"), "--");
    portal.fail(Config::ACTION_CONFIRM_COMPONENTS, portal::Fault::ErrorOccured);
    pages.confirmComponents();
    EXPECT_EQ(textOf("errorLabel"), "Unknown Error");
    tap("homeButton");

    // Loading the details blocks nothing, so both buttons work while this reply is held. The
    // confirmation held further down disables both.
    portal.hold(Config::ACTION_GET_CONFIRM_COMPONENTS_DATA);
    openScreen(ViewTitles::COMPONENTS_VIEW);
    EXPECT_TRUE(isEnabled("homeButton") && isEnabled("confirmButton"));
    releaseReply();
    EXPECT_EQ(textOf("confirmLabel"), portal.visit("steps").project.components);
    EXPECT_EQ(textOf("projectName"), "Cosmetics Wall Install");

    portal.hold(Config::ACTION_CONFIRM_COMPONENTS);
    pages.confirmComponents();
    // Returning from the background must not free the buttons while the confirmation is still
    // under way.
    device.lifeCycle.leaveAndReturn();
    EXPECT_FALSE(isEnabled("homeButton") || isEnabled("confirmButton"));
    releaseReply();
    EXPECT_EQ(titles().last(), "Main Menu");
    EXPECT_TRUE(visit->shipPopKitComplete);
}

TEST_F(VisitStepsTest, ACheckInKeepsItsTeamSizeUntilThePortalAnswersZero) {
    open(ViewTitles::IVR_VIEW);
    EXPECT_FALSE(isEnabled("confirmButton"));
    tap("calloutButton");
    EXPECT_THAT(textsOf("choice"), ElementsAre("1", "2", "3"));
    tapText("1");
    EXPECT_EQ(textOf("calloutButton"), "1 Team Member");

    // Any answer but "0" leaves the step open. This reply is used up by the first attempt, so the
    // second gets the portal's usual one.
    portal.reply(Config::ACTION_CONFIRM_IVR, "1");
    pages.checkIn(2);
    waitForPortal();
    device.lifeCycle.leaveAndReturn();
    EXPECT_FALSE(visit->ivrComplete);
    EXPECT_EQ(textOf("calloutButton"), "2 Team Members");

    // The team size is not chosen again: the "2" in the last request is the one that the screen
    // kept.
    tap("confirmButton");
    waitForPortal();
    EXPECT_EQ(titles().last(), "Main Menu");
    EXPECT_TRUE(visit->ivrComplete);
    EXPECT_EQ(portal.last(Config::ACTION_CONFIRM_IVR).value("total_team"), "2");
}

TEST_F(VisitStepsTest, WithoutAVisitNothingCanBeSentAndHomeLeadsBack) {
    // Each screen with the button that would send its step. No visit is selected in this test, so
    // all six must stay disabled while the home button still works.
    const std::pair<QString, QString> screens[] = {
        {ViewTitles::PRECALL_VIEW, "submitButton"},
        {ViewTitles::COMPONENTS_VIEW, "confirmButton"},
        {ViewTitles::IVR_VIEW, "confirmButton"},
        {ViewTitles::RESCHEDULE_PART_ONE_VIEW, "confirmScheduleButton"},
        {ViewTitles::RESCHEDULE_PART_TWO_VIEW, "submitButton"},
        {ViewTitles::RESCHEDULE_PART_THREE_VIEW, "acceptButton"},
    };
    for (const auto& [title, button] : screens) {
        openScreen(title);
        EXPECT_FALSE(isEnabled(button)) << title.toStdString();
        tap("homeButton");
        EXPECT_EQ(titles().last(), "Main Menu");
    }
}

TEST_F(VisitStepsTest, AVerdictThatLandsUnderACoverIsShownWhenTheStepComesBack) {
    struct Step {
        QString title;
        QString action;
        std::function<void()> send;
        // A pointer to the flag that this step sets, so that one loop can check three different
        // members of the visit.
        bool ScheduleState::*done;
    };
    const Step steps[] = {
        {ViewTitles::PRECALL_VIEW, Config::ACTION_CONFIRM_PRECALL,
         [this] { pages.confirmPrecall("Glenn Okafor", "Store Manager"); }, &ScheduleState::precallComplete},
        {ViewTitles::COMPONENTS_VIEW, Config::ACTION_CONFIRM_COMPONENTS, [this] { pages.confirmComponents(); },
         &ScheduleState::shipPopKitComplete},
        {ViewTitles::IVR_VIEW, Config::ACTION_CONFIRM_IVR, [this] { pages.checkIn(2); }, &ScheduleState::ivrComplete},
    };
    visit = selectVisit("steps");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title.toStdString());
        openScreen(step.title);
        // Lets the screen finish loading its own data, so that the reply and the hold set next
        // meet only the confirmation.
        waitForPortal();
        // Refused while covered: the screen comes back with the portal's words, ready to send again.
        portal.reply(step.action, "error=1~error_message=The store has not called in yet.");
        // The hold keeps back the refusal prepared above, which then arrives while the screen is
        // covered.
        portal.hold(step.action);
        step.send();
        cover([this] { releaseReply(); });
        EXPECT_EQ(titles().last(), step.title);
        EXPECT_EQ(textOf("errorLabel"), "The store has not called in yet.");
        EXPECT_FALSE(visit.get()->*step.done);

        // Taken while covered: the screen that comes back moves on, and nothing is sent twice.
        portal.hold(step.action);
        step.send();
        cover([this] { releaseReply(); });
        // Gives a wrongly repeated request time to go out before the requests are counted.
        settle();
        EXPECT_EQ(titles().last(), "Main Menu");
        EXPECT_TRUE(visit.get()->*step.done);
        // The refused request and the accepted one.
        EXPECT_EQ(portal.requests(step.action).size(), 2);
    }
}

TEST_F(VisitStepsTest, ThePrecallHoldsTheRepUntilItIsAnsweredAndTheStepMenuHearsOfIt) {
    visit = selectVisit("steps");
    SummaryPage summary{*this};
    summary.open();
    summary.showWorkOrder();
    summary.openStep("Precall");
    waitForPortal();
    portal.hold(Config::ACTION_CONFIRM_PRECALL);
    pages.confirmPrecall("Glenn Okafor", "Store Manager");
    EXPECT_FALSE(isEnabled("homeButton") || isEnabled("submitButton"));

    // However the rep gets back to the menu, it shows what the portal said when that comes.
    get<ApplicationStateModel>().moveBackView();
    waitForView("SummaryView");
    releaseReply();
    EXPECT_TRUE(visit->precallComplete);
    EXPECT_THAT(summary.steps(), testing::Contains("Precall: Precall Complete (shut, accept)"));
    // The other step is unchanged, so the reply has marked only the precall.
    EXPECT_THAT(summary.steps(), testing::Contains("Components: Components Incomplete (open, x)"));
}

TEST_F(VisitStepsTest, AStepWhoseReplyWasLostIsToldAsPerhapsTakenAndMayBeSentAgain) {
    struct Step {
        QString title;
        QString action;
        std::function<void()> send;
        // The button that sends the step, which has to be usable again after the lost reply.
        QString button;
    };
    const Step steps[] = {
        {ViewTitles::PRECALL_VIEW, Config::ACTION_CONFIRM_PRECALL,
         [this] { pages.confirmPrecall("Glenn Okafor", "Store Manager"); }, "submitButton"},
        {ViewTitles::COMPONENTS_VIEW, Config::ACTION_CONFIRM_COMPONENTS, [this] { pages.confirmComponents(); },
         "confirmButton"},
        {ViewTitles::IVR_VIEW, Config::ACTION_CONFIRM_IVR, [this] { pages.checkIn(2); }, "confirmButton"},
    };
    visit = selectVisit("steps");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title.toStdString());
        openScreen(step.title);
        waitForPortal();
        // The portal receives the request and only the reply is lost, so the app cannot know
        // whether the step was taken. It must say so and not resend by itself.
        portal.fail(step.action, portal::Fault::DropAfter);
        step.send();
        waitForPortal();
        EXPECT_EQ(textOf("errorLabel"),
                  QString("Network connection not available to the Internet\n") + SelectedScheduleModel::STEP_UNKNOWN);
        EXPECT_TRUE(isEnabled(step.button) && isEnabled("homeButton"));
        // Still one request: the second is sent only when the test taps again.
        EXPECT_EQ(portal.requests(step.action).size(), 1);

        // Left and opened again, the step still says so.
        tap("homeButton");
        openScreen(step.title);
        waitForPortal();
        EXPECT_THAT(textOf("errorLabel").toStdString(), testing::HasSubstr("No reply came"));

        // The rep, told so, may still send it; then it is taken.
        step.send();
        waitForPortal();
        EXPECT_EQ(titles().last(), "Main Menu");
    }
}
