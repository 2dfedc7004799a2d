#include "views/VisitRequestTest.h"

namespace {

class VisitStepsTest : public VisitRequestTest {
protected:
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
    tap("phoneButton");
    EXPECT_THAT(device.links.opened, ElementsAre(QUrl("tel:" + store.phone)));
    EXPECT_EQ(textOf("storeAddress"), store.address + '\n' + store.city + ", " + store.state + ", ");

    tap("submitButton");
    EXPECT_THAT(textsOf("contactNameInput", "errorString"), ElementsAre("This field is required"));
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

    tap("submitButton");
    waitForPortal();
    EXPECT_EQ(titles().last(), "Main Menu");
    EXPECT_TRUE(visit->precallComplete);
    EXPECT_EQ(portal.requests(Config::ACTION_GET_CONFIRM_PRECALL_DATA).size(), 1);
    EXPECT_EQ(portal.requests(Config::ACTION_CONFIRM_PRECALL).size(), 2);
    const portal::Request sent = portal.last(Config::ACTION_CONFIRM_PRECALL);
    EXPECT_EQ(sent.value("precall_name"), "Glenn Okafor");
    EXPECT_TRUE(sent.value("precall_position").contains("Store Manager"));
    EXPECT_EQ(sent.value("precall_notes"), "Back door, 8 am");
}

TEST_F(VisitStepsTest, APrecallWhoseDataDidNotComeIsDisabledUntilItIsOpenedAgain) {
    portal.fail(Config::ACTION_GET_CONFIRM_PRECALL_DATA, portal::Fault::Http500);
    open(ViewTitles::PRECALL_VIEW);
    waitForPortal();
    EXPECT_FALSE(isEnabled("submitButton"));
    EXPECT_FALSE(isEnabled("contactNameInput"));

    tap("homeButton");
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
    cover();
    EXPECT_FALSE(isEnabled("submitButton"));

    cover([this] { releaseReply(); });
    EXPECT_EQ(titles().last(), "Main Menu");
}

TEST_F(VisitStepsTest, ComponentsCanBeConfirmedWithoutTheirDetailsAndHoldTheRepWhileThatIsSent) {
    portal.fail(Config::ACTION_GET_CONFIRM_COMPONENTS_DATA, portal::Fault::ErrorReply);
    open(ViewTitles::COMPONENTS_VIEW);
    waitForPortal();
    EXPECT_EQ(textOf("projectName"), "--");
    portal.fail(Config::ACTION_CONFIRM_COMPONENTS, portal::Fault::ErrorOccured);
    pages.confirmComponents();
    EXPECT_EQ(textOf("errorLabel"), "Unknown Error");
    tap("homeButton");

    portal.hold(Config::ACTION_GET_CONFIRM_COMPONENTS_DATA);
    openScreen(ViewTitles::COMPONENTS_VIEW);
    EXPECT_TRUE(isEnabled("homeButton") && isEnabled("confirmButton"));
    releaseReply();
    EXPECT_EQ(textOf("confirmLabel"), portal.visit("steps").project.components);
    EXPECT_EQ(textOf("projectName"), "Cosmetics Wall Install");

    portal.hold(Config::ACTION_CONFIRM_COMPONENTS);
    pages.confirmComponents();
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

    portal.reply(Config::ACTION_CONFIRM_IVR, "1");
    pages.checkIn(2);
    waitForPortal();
    device.lifeCycle.leaveAndReturn();
    EXPECT_FALSE(visit->ivrComplete);
    EXPECT_EQ(textOf("calloutButton"), "2 Team Members");

    tap("confirmButton");
    waitForPortal();
    EXPECT_EQ(titles().last(), "Main Menu");
    EXPECT_TRUE(visit->ivrComplete);
    EXPECT_EQ(portal.last(Config::ACTION_CONFIRM_IVR).value("total_team"), "2");
}

TEST_F(VisitStepsTest, WithoutAVisitNothingCanBeSentAndHomeLeadsBack) {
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
