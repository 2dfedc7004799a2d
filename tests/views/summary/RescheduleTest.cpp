#include "support/WebSteps.h"
#include "views/VisitRequestTest.h"
#include "vos/RescheduleDataVO.h"

namespace {

class RescheduleTest : public VisitRequestTest {
protected:
    /// As the list opens an unconfirmed visit: without its details.
    void chooseActionFor(const QString& name) {
        visit = listedVisit(name);
        get<SelectedScheduleModel>().setSelectedSchedule(visit);
        openScreen(ViewTitles::RESCHEDULE_PART_ONE_VIEW);
    }

    void rescheduleUpToTheTerms() {
        chooseActionFor("unconfirmed");
        tap("rescheduleButton");
        pages.fillInReschedule("Weather", "Roads closed");
        tap("submitButton");
    }

    SchedulePtr visit;
};

} // namespace

TEST_F(RescheduleTest, ARepWhoIsNotTheLeadCanOnlyConfirmAndNotWithoutTheTerms) {
    chooseActionFor("not-lead");
    EXPECT_EQ(textOf("projectNameLabel"), "Coffee Display Build");
    EXPECT_FALSE(isEnabled("rescheduleButton"));

    portal.fail(Config::ACTION_GET_RESCHEDULE_VALUES, portal::Fault::ErrorReply);
    tap("confirmScheduleButton");
    EXPECT_EQ(textOf("errorLabel"), "The terms could not be loaded.\nThe portal is closed for maintenance.");
    EXPECT_FALSE(isEnabled("acceptButton"));

    tap("homeButton");
    portal.reply(Config::ACTION_GET_RESCHEDULE_VALUES, "<r><tc>&lt;p&gt;Be on time.&lt;/p&gt;</tc></r>");
    tap("confirmScheduleButton");
    waitForPortal();
    EXPECT_EQ(pageText(item("viewport")), "Be on time.");
    pages.acceptTerms();
    waitForPortal();
    EXPECT_THAT(titles(), ElementsAre("Summary"));
    EXPECT_EQ(portal.last(Config::ACTION_SET_RESCHEDULE).value("data_action"), "confirm");
}

TEST_F(RescheduleTest, ADateAndAReasonAreRequiredAndTheChoicesOutlastTheOtherScreens) {
    chooseActionFor("unconfirmed");
    tap("rescheduleButton");
    tap("submitButton");
    EXPECT_EQ(textOf("errorLabel"), "Must select a date.\nMust select a reason.");
    const QString date = visit->rescheduleData->dates.at(1).label;
    choose("newDateCalloutButton", date);
    tap("submitButton");
    EXPECT_EQ(textOf("errorLabel"), "Must select a reason.");

    choose("reasonCalloutButton", "Illness");
    pages.enterText("commentInput", "Flu");
    tap("submitButton");
    EXPECT_EQ(titles().last(), "Reschedule Part Three");
    tap("homeButton");
    EXPECT_EQ(textOf("newDateCalloutButton"), date);
    EXPECT_EQ(textOf("reasonCalloutButton"), "Illness");
    EXPECT_EQ(textOf("commentInput"), "Flu");
    EXPECT_EQ(portal.requests(Config::ACTION_GET_RESCHEDULE_VALUES).size(), 1);
}

TEST_F(RescheduleTest, AnOnlyDateIsTakenWithoutAsking) {
    portal.reply(Config::ACTION_GET_RESCHEDULE_VALUES, "<r><nd>03/04/2031</nd><rr>3!*Illness</rr></r>");
    chooseActionFor("unconfirmed");
    tap("rescheduleButton");
    tap("submitButton");
    EXPECT_EQ(textOf("newDateCalloutButton"), "03/04/2031");
    EXPECT_FALSE(isEnabled("newDateCalloutButton"));
    EXPECT_EQ(textOf("errorLabel"), "Must select a reason.");
}

TEST_F(RescheduleTest, ARefusalStaysWithItsTextThroughTheReloadThatFollowsIt) {
    rescheduleUpToTheTerms();
    portal.fail(Config::ACTION_SET_RESCHEDULE, portal::Fault::ErrorReply);
    pages.acceptTerms();
    waitForPortal();
    ASSERT_TRUE(visit->details);
    EXPECT_EQ(titles().last(), "Reschedule Part Three");
    EXPECT_EQ(textOf("errorLabel"), "The portal is closed for maintenance.");

    const LabelValueVO date = visit->rescheduleData->dates.first();
    pages.acceptTerms();
    waitForPortal();
    EXPECT_THAT(titles(), ElementsAre("Summary"));
    const portal::Request sent = portal.last(Config::ACTION_SET_RESCHEDULE);
    EXPECT_TRUE(sent.accepted());
    EXPECT_EQ(sent.value("newcalendar_id_no"), date.data);
    EXPECT_EQ(sent.value("resched_reason_control_id"), "4");
    EXPECT_EQ(sent.value("resched_comment"), "Roads closed");
}

TEST_F(RescheduleTest, AMoveThatWasAcceptedUnderACoverIsNotOfferedAgain) {
    rescheduleUpToTheTerms();
    portal.hold(Config::ACTION_SET_RESCHEDULE);
    pages.acceptTerms();
    EXPECT_FALSE(isEnabled("acceptButton") || isEnabled("homeButton"));

    cover([this] { releaseReply(); });
    EXPECT_THAT(titles(), ElementsAre("Summary"));
    openScreen(ViewTitles::RESCHEDULE_PART_TWO_VIEW);
    EXPECT_EQ(textOf("reasonCalloutButton") + textOf("commentInput"), "");
}
