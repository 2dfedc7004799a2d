/*
 * Opens the summary of one visit and checks what its details, its questions and its team show and
 * which links they open. The tests edit the visit in memory before the screen is opened, then find
 * labels and buttons by object name. Links go to device.links, which records them in the order
 * they were opened. The three aliases name one fixture, so they differ only in the suite name a
 * result is listed under.
 */
#include "SummaryFixture.h"
#include "vos/AnswerVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/TeamMemberVO.h"

using DetailsTest = SummaryFixture;
using TasksTest = SummaryFixture;
using TeamTest = SummaryFixture;

TEST_F(DetailsTest, ShowsTheVisitAndLeadsOn) {
    const SchedulePtr visit = selectVisit("steps");
    visit->currentSchedule = QDate(2026, 3, 5).startOfDay();
    // The map link must carry these digits unrounded: a conversion to six significant digits would
    // turn 40.0000125 into 40. The whole number -83 must come out without a decimal point.
    visit->lat = 40.0000125;
    visit->lng = -83;
    // The empty carrier takes only its own header away; the tracking number and the delivery date
    // keep theirs.
    visit->details->carrier.clear();
    summary.open();
    EXPECT_EQ(textOf("scheduleLabel"), "Thu Mar 5 2026");
    EXPECT_EQ(textOf("timeLabel"), "270 min");
    EXPECT_EQ(textOf("addressLabel"), visit->details->storeAddress + ' ' + visit->storeCity + ", " + visit->storeState);
    EXPECT_EQ(textOf("statusLabel"), "Scheduled - 200000");
    EXPECT_EQ(textOf("teamLabel"), "(3) Team Member(s)");
    EXPECT_EQ(textOf("materialLabel"), "(4) Training Materials");
    EXPECT_TRUE(isShown("trackingNumberHeader") && isShown("expectedDeliveryDateHeader"));
    EXPECT_FALSE(isShown("carrierHeader") || isShown("nameLabel"));

    tap("mapButton");
    EXPECT_THAT(device.links.opened, ElementsAre(QUrl("https://www.openstreetmap.org/?mlat=40.0000125&mlon=-83")));
    tap("scheduleButton");
    EXPECT_EQ(currentTitle(), ViewTitles::RESCHEDULE_PART_TWO_VIEW);
}

TEST_F(DetailsTest, LeavesOutWhatTheVisitLacks) {
    const SchedulePtr visit = selectVisit("completed");
    visit->teamLead = false;
    // Only the latitude is unset here, and the map button must go although the longitude was not
    // touched.
    visit->lat = NOT_A_NUMBER;
    summary.open();
    EXPECT_EQ(textOf("nameLabel"), "Glenn Okafor");
    EXPECT_EQ(textOf("positionLabel"), "Store Manager");
    EXPECT_EQ(textOf("commentsLabel"), "Looks great, thank you.");
    EXPECT_FALSE(isEnabled("materialsGroup"));
    EXPECT_FALSE(isShown("trackingNumberHeader") || isShown("scheduleButton") || isShown("mapButton"));
}

TEST_F(TasksTest, ListsWhatEachKindOfQuestionOffers) {
    const SchedulePtr visit = selectVisit("steps");
    const auto question = [](const QString& element, const QStringList& labels, double max = NOT_A_NUMBER) {
        // The minimum follows the maximum: 0 * 400 is 0 and gives the range "0 - 400", while 0 *
        // NaN stays NaN, so a question made without a maximum has no range at all.
        QuestionVO made{.questionText = element + '?', .formElement = element, .minValue = 0 * max, .maxValue = max};
        for (const QString& label : labels)
            made.answers << std::make_shared<AnswerVO>(AnswerVO{.label = label});
        return std::make_shared<QuestionVO>(made);
    };
    // Five questions give four answer texts, because the upload shows none even though it has an
    // answer. A select shows its range when it has no answers, and otherwise its labels, one to a
    // line.
    visit->details->planograms[0]->questions = {question("radio", {"Yes", "No"}), question("select", {}, 400),
                                                question("select", {"Low", "High"}), question("upload", {"x"}),
                                                question("text", {"Aisle"})};
    // A planogram without questions must still show its header.
    visit->details->planograms[1]->questions.clear();

    // Run on the summary and again on the review screen, so both must list the same texts in the
    // same order.
    const auto expectTasks = [&] {
        EXPECT_THAT(textsOf("headerLabel"), ElementsAre("Lumessa Wall 8 ft", "Lumessa Counter Unit"));
        EXPECT_THAT(textsOf("questionLabel"), ElementsAre("radio?", "select?", "select?", "upload?", "text?"));
        EXPECT_THAT(textsOf("answerLabel"), ElementsAre("- Yes\n- No", "0 - 400", "- Low\n- High", "Aisle"));
    };
    summary.open();
    summary.showTasks();
    EXPECT_EQ(textOf("descriptionLabel"), visit->details->projectDescription);
    expectTasks();
    openScreen(ViewTitles::REVIEW_VIEW);
    expectTasks();

    selectVisit("questions");
    EXPECT_EQ(textsOf("answerLabel").value(1), "06:00 AM - 11:45 PM");
}

TEST_F(TeamTest, ThePhoneCallsAndTheRowOpensTheMember) {
    // The list is a copy, but its entries are shared pointers, so the edits below reach the
    // members the screen reads.
    const QList<TeamMemberPtr> team = selectVisit("steps")->details->teamMembers;
    team[0]->repActualMinutes = 90;
    team[0]->assignedHours = 1.5;
    // The third member tests the joins: without a first name no space is left before "Raman", and
    // without a phone the " | " goes too. That row has no call button, which leaves two buttons
    // for three members.
    team[2]->firstName.clear();
    team[2]->phone.clear();
    summary.open();
    tap("teamGroup");
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("Dana Whitlock", "Mateo Ibáñez", "Raman"));
    EXPECT_EQ(textsOf("messageDisplay").first(), "614-555-0101 | demo@dravlin.example");
    EXPECT_EQ(textsOf("messageDisplay").last(), "priya.raman@dravlin.example");
    ASSERT_EQ(findAll("decoratorButton").size(), 2);

    // The last button belongs to the second member. It must place the call without opening the
    // row, hence the check that the list is still the current view.
    tap(findAll("decoratorButton").last());
    EXPECT_EQ(currentView(), "TeamListView");
    tapText("Dana Whitlock");
    EXPECT_EQ(textOf("titleDisplay"), "Dana Whitlock");
    EXPECT_EQ(textOf("teamIdLabel"), "5101");
    EXPECT_EQ(textOf("teamLeadLabel"), "Yes");
    EXPECT_EQ(textOf("isDMLabel"), "No");
    EXPECT_EQ(textOf("assignedHoursLabel"), "1.5");
    EXPECT_EQ(textOf("repActualMinutesLabel"), "90 mins");
    tap("phoneButton");
    tap("emailButton");
    EXPECT_THAT(device.links.opened,
                ElementsAre(QUrl("tel:614-555-0102"), QUrl("tel:614-555-0101"), QUrl("mailto:demo@dravlin.example")));
}

TEST_F(TeamTest, AnAddressAddsNothingToItsLinkAndAFailureIsShown) {
    // Left as it is, the "?" would begin the header part of a mailto link and add a bcc. Encoded,
    // it stays in the address, and path() decodes it again for the comparison.
    openScreen(ViewTitles::TEAM_VIEW, std::make_shared<TeamMemberVO>(TeamMemberVO{.email = "a+b@c.example?bcc=d"}));
    // The link is still recorded when opening it fails, so both the address and the error can be
    // checked.
    device.links.works = false;
    tap("emailButton");
    EXPECT_EQ(device.links.opened.value(0).path(), "a+b@c.example?bcc=d");
    EXPECT_TRUE(isShown("errorLabel"));
}
