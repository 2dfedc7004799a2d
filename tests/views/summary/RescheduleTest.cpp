/*
 * Walks a visit through confirming or moving it: choosing the action, picking a date and a reason,
 * accepting the terms. The tests script the portal's replies, so that it refuses, drops the
 * connection or holds an answer back, and then check which screen is on top and what the visit
 * still holds. A reply settles the matter at once; when it is lost, the reloaded list of schedules
 * decides. Tests that loop over cases pop back to the checklist after each round, because the next
 * one starts from there.
 */
#include "support/WebSteps.h"
#include "support/pages/SummaryPage.h"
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

    // Stops on the terms with nothing accepted. Unlike upToTheTerms, it leaves the earlier
    // requests in the portal's record.
    void rescheduleUpToTheTerms() {
        chooseActionFor("unconfirmed");
        tap("rescheduleButton");
        pages.fillInReschedule("Weather", "Roads closed");
        tap("submitButton");
    }

    /// The two roads to the terms: a confirmation of a visit that is not yet confirmed, from "Choose Action", and a
    /// move of a confirmed visit, from its Details tab.
    void upToTheTerms(bool confirm) {
        if (confirm) {
            chooseActionFor("unconfirmed");
            tap("confirmScheduleButton");
        } else {
            visit = selectVisit("quick");
            summary.open();
            summary.showDetails();
            tap("scheduleButton");
            pages.fillInReschedule("Weather", "Roads closed");
            tap("submitButton");
        }
        waitForView("ReschedulePartThreeView");
        // The tests count requests from here on, so those made on the way must not be in the
        // record.
        portal.clearRequests();
    }

    /// Still on the terms, with the rep's choices, a text, and Accept to try again.
    void expectToStayWith(const QString& text) {
        // The terms lie on top of the screens that led to them, so only the last title is
        // compared. A successful acceptance leaves "Summary" as the only title.
        EXPECT_EQ(titles().last(), "Reschedule Part Three");
        EXPECT_EQ(textOf("errorLabel"), text);
        EXPECT_TRUE(isEnabled("acceptButton") && isEnabled("homeButton"));
    }

    // Set by the helpers, so it is null until one of them has run. The tests keep this pointer
    // across a reload and then read the new state from it, which works only if the reload updates
    // the same object.
    SchedulePtr visit;
    SummaryPage summary{*this};
};

} // namespace

TEST_F(RescheduleTest, ARepWhoIsNotTheLeadCanOnlyConfirmAndNotWithoutTheTerms) {
    chooseActionFor("not-lead");
    EXPECT_EQ(textOf("projectNameLabel"), "Coffee Display Build");
    EXPECT_FALSE(isEnabled("rescheduleButton"));

    // Without the terms there is nothing to accept, so the button stays shut and the portal's own
    // text follows the general one on a second line.
    portal.fail(Config::ACTION_GET_RESCHEDULE_VALUES, portal::Fault::ErrorReply);
    tap("confirmScheduleButton");
    EXPECT_EQ(textOf("errorLabel"), "The terms could not be loaded.\nThe portal is closed for maintenance.");
    EXPECT_FALSE(isEnabled("acceptButton"));

    tap("homeButton");
    // The terms arrive as HTML escaped inside the XML. Confirming again after going back must ask
    // the portal once more, and the page must show the text without its tags.
    portal.reply(Config::ACTION_GET_RESCHEDULE_VALUES, "<r><tc>&lt;p&gt;Be on time.&lt;/p&gt;</tc></r>");
    tap("confirmScheduleButton");
    waitForPortal();
    EXPECT_EQ(pageText(item("viewport")), "Be on time.");
    pages.acceptTerms();
    waitForPortal();
    EXPECT_THAT(titles(), ElementsAre("Summary"));
    EXPECT_EQ(portal.last(Config::ACTION_SET_RESCHEDULE).value("data_action"), "confirm");
}

TEST_F(RescheduleTest, TheLinksOfTheTermsStayInThePageButMailAndCallsLeave) {
    upToTheTerms(true);
    expectOnlyMailAndCallsToLeave(*this);
}

TEST_F(RescheduleTest, ADateAndAReasonAreRequiredAndTheChoicesOutlastTheOtherScreens) {
    chooseActionFor("unconfirmed");
    tap("rescheduleButton");
    tap("submitButton");
    // Both errors are shown together, one to a line; once a date is chosen, only the one about the
    // reason is left.
    EXPECT_EQ(textOf("errorLabel"), "Must select a date.\nMust select a reason.");
    // The second date is taken, so that falling back to the first one would be noticed.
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
    // Going on to the terms and back must use the values already loaded, so the portal is asked
    // once in all.
    EXPECT_EQ(portal.requests(Config::ACTION_GET_RESCHEDULE_VALUES).size(), 1);
}

TEST_F(RescheduleTest, AnOnlyDateIsTakenWithoutAsking) {
    // A value is a code and a label with "!*" between them, so the reason has code 3 and label
    // "Illness"; the date comes as a label alone. A single date is filled in and locked, but a
    // single reason must still be chosen.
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
    // The fault is used up by one request, so the second acceptance goes through without any
    // reset.
    portal.fail(Config::ACTION_SET_RESCHEDULE, portal::Fault::ErrorReply);
    pages.acceptTerms();
    waitForPortal();
    // The visit was chosen without its details, so having them now shows that the reload has
    // finished and the text below outlasted it.
    ASSERT_TRUE(visit->details);
    EXPECT_EQ(titles().last(), "Reschedule Part Three");
    EXPECT_EQ(textOf("errorLabel"), "The portal is closed for maintenance.");

    // Copied before the acceptance, so the comparison does not depend on what the visit holds
    // afterwards. The form was filled with the first date, and its code, not its label, is what
    // must be sent.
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
    // While the reply is held, the rep can neither send the move twice nor leave the terms.
    EXPECT_FALSE(isEnabled("acceptButton") || isEnabled("homeButton"));

    cover([this] { releaseReply(); });
    EXPECT_THAT(titles(), ElementsAre("Summary"));
    openScreen(ViewTitles::RESCHEDULE_PART_TWO_VIEW);
    // Joined, the two texts are empty only if both are, so a new move starts from a blank form.
    EXPECT_EQ(textOf("reasonCalloutButton") + textOf("commentInput"), "");
}

TEST_F(RescheduleTest, AReplyOfEitherKindIsTheVerdictWhateverTheReloadShows) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "move");
        upToTheTerms(confirm);
        portal.fail(Config::ACTION_SET_RESCHEDULE, portal::Fault::ErrorReply);
        tap("acceptButton");
        waitForPortal();
        expectToStayWith("The portal is closed for maintenance.");
        // A refused move keeps its reason and comment for another try. A confirmation never had
        // any, so there both stay empty.
        EXPECT_EQ(visit->selectedReason.has_value(), !confirm);
        EXPECT_EQ(visit->comment, confirm ? "" : "Roads closed");

        tap("acceptButton");
        waitForPortal();
        EXPECT_THAT(titles(), ElementsAre("Summary"));
        EXPECT_TRUE(portal.last(Config::ACTION_SET_RESCHEDULE).accepted());
        EXPECT_FALSE(visit->selectedReason);
    }
}

// With DropBefore the connection fails before the portal acts, with DropAfter once it has acted;
// the rep's side sees the same lost reply. Only the reloaded visit tells them apart: a
// confirmation was taken if the visit is no longer unconfirmed, a move if the visit is now on the
// chosen day.
TEST_F(RescheduleTest, ALostReplyIsSettledByTheReloadOnlyWhenTheVisitShowsWhatWasAsked) {
    struct Case {
        bool confirm;
        portal::Fault fault;
        bool taken;
        // The last case changes the format, so recognising the chosen day must not depend on how
        // its label is written.
        QString dateLabel = "ddd MM/dd/yyyy";
    };
    for (const auto& [confirm, fault, taken, dateLabel] :
         {Case{true, portal::Fault::DropBefore, false}, Case{true, portal::Fault::DropAfter, true},
          Case{false, portal::Fault::DropBefore, false}, Case{false, portal::Fault::DropAfter, true},
          Case{false, portal::Fault::DropAfter, true, "dddd d MMMM yyyy"}}) {
        SCOPED_TRACE(
            QString("%1 %2 %3").arg(confirm ? "confirm" : "move", portal::faultName(fault), dateLabel).toStdString());
        // The values are fetched afresh, labelled as this portal labels them.
        portal.setRescheduleDateLabel(dateLabel);
        listedVisit(confirm ? "unconfirmed" : "quick")->rescheduleData = nullptr;
        upToTheTerms(confirm);
        // Read before accepting, because a move that was taken clears selectedDate. A confirmation
        // has no date to read.
        const QString label = confirm ? QString() : visit->selectedDate->label;
        portal.fail(Config::ACTION_SET_RESCHEDULE, fault);
        tap("acceptButton");
        waitForPortal();
        // Exactly one request for the list: none would leave the question open, and the later
        // checks would mean nothing.
        ASSERT_EQ(portal.requests(Config::ACTION_LIST_OF_SCHEDULES).size(), 1) << "No reload";
        if (taken) {
            EXPECT_THAT(titles(), ElementsAre("Summary"));
            EXPECT_FALSE(visit->selectedDate || visit->selectedReason);
            if (confirm) {
                EXPECT_FALSE(visit->isUnconfirmed());
            } else {
                const QDate moved = portal.visit("quick").movedTo;
                EXPECT_EQ(visit->currentSchedule.date(), moved);
                // Ties the day the rep picked to the day the portal moved the visit to, written in
                // the format of this round.
                EXPECT_EQ(label, moved.toString(dateLabel));
            }
        } else {
            expectToStayWith("Network connection not available to the Internet");
            EXPECT_EQ(visit->selectedDate.has_value(), !confirm);
        }
        get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
    }
}

TEST_F(RescheduleTest, AMoveThatCannotStartSaysWhyInThePortalsWordsWhenItHasAny) {
    // An error reply brings its own words, which are shown as they are. A dropped connection
    // brings none, so the app's own sentence takes their place.
    for (const auto& [fault, text] :
         {std::pair{portal::Fault::ErrorReply, "The portal is closed for maintenance."},
          std::pair{portal::Fault::DropBefore, "Rescheduling needs a connection to the portal."}}) {
        SCOPED_TRACE(text);
        chooseActionFor("unconfirmed");
        portal.fail(Config::ACTION_GET_RESCHEDULE_VALUES, fault);
        tap("rescheduleButton");
        waitForPortal();
        EXPECT_EQ(textOf("noticeLabel"), text);
        // Without dates and reasons nothing can be submitted, but the way back stays open.
        EXPECT_FALSE(isEnabled("submitButton"));
        EXPECT_TRUE(isEnabled("homeButton"));
        get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
    }
}

TEST_F(RescheduleTest, AVerdictThatLandsWhileTheTermsAreCoveredIsThereWhenTheyComeBack) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "move");
        upToTheTerms(confirm);
        portal.hold(Config::ACTION_SET_RESCHEDULE);
        tap("acceptButton");
        cover([this] { releaseReply(); });
        EXPECT_THAT(titles(), ElementsAre("Summary"));
        // Coming back to the terms must pick up the verdict that arrived meanwhile, not send the
        // request again.
        EXPECT_EQ(portal.requests(Config::ACTION_SET_RESCHEDULE).size(), 1);
        get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
    }
}

TEST_F(RescheduleTest, ALostReplyIsSettledWhereTheRepComesBackWhateverCoversOrLeavesTheTerms) {
    for (const bool leaveByHome : {false, true}) {
        SCOPED_TRACE(leaveByHome ? "home" : "cover");
        upToTheTerms(false);
        portal.fail(Config::ACTION_SET_RESCHEDULE, portal::Fault::DropAfter);
        // The move is taken but its reply is lost, and holding the list keeps the app in the time
        // between losing the reply and knowing the outcome.
        portal.hold(Config::ACTION_LIST_OF_SCHEDULES);
        tap("acceptButton");
        // The reload must be under way before the screen is covered; otherwise the reply would be
        // released before there is one to hold.
        waitFor("the reload", [this] { return portal.heldCount() == 1; });
        if (leaveByHome) {
            // The rep must wait for the reload that tells whether the move was taken.
            EXPECT_FALSE(isEnabled("homeButton") || isEnabled("acceptButton"));
            releaseReply();
        } else {
            cover([this] { releaseReply(); });
        }
        EXPECT_THAT(titles(), ElementsAre("Summary"));
        EXPECT_FALSE(visit->selectedDate || visit->selectedReason);
        EXPECT_EQ(portal.requests(Config::ACTION_SET_RESCHEDULE).size(), 1);
        get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
    }
}

TEST_F(RescheduleTest, ALostReplyThatTheListCannotShowIsToldAsNotKnownAndNotAsARefusal) {
    // Three ways the reload can fail to answer: the visit is no longer listed, the list itself is
    // refused, or the chosen slot names no day to compare with the visit's date.
    enum class Blind { OffTheList, ListFails, NoDayInTheCode };
    for (const Blind blind : {Blind::OffTheList, Blind::ListFails, Blind::NoDayInTheCode}) {
        SCOPED_TRACE(int(blind));
        if (blind == Blind::NoDayInTheCode)
            portal.reply(
                Config::ACTION_GET_RESCHEDULE_VALUES,
                "<r><nd>slot-7!*Next open slot</nd><rr>4!*Weather</rr><tc>&lt;p&gt;Be on time.&lt;/p&gt;</tc></r>");
        // Drops values kept from an earlier round, so that this round's slots are the ones
        // offered.
        listedVisit("quick")->rescheduleData = nullptr;
        upToTheTerms(false);
        portal.fail(Config::ACTION_SET_RESCHEDULE, portal::Fault::DropAfter);
        if (blind == Blind::ListFails)
            portal.fail(Config::ACTION_LIST_OF_SCHEDULES, portal::Fault::ErrorReply);
        // The portal takes the move, and the visit leaves the rep's list with it.
        const QMetaObject::Connection finish =
            QObject::connect(&portal, &portal::Portal::requestReceived, [&](const portal::Request& request) {
                if (blind == Blind::OffTheList && request.action == Config::ACTION_SET_RESCHEDULE)
                    portal.changeVisit("quick", [](portal::Visit& visit) { visit.finished = true; });
            });
        tap("acceptButton");
        waitForPortal();
        // The lambda refers to this round's blind, which ends with the round, so it must not be
        // called after that.
        QObject::disconnect(finish);

        // The text has two parts: the connection error, then the note that the outcome is unknown.
        // The rep keeps the choices, but the app must not repeat the move by itself.
        expectToStayWith(QString("Network connection not available to the Internet\n") +
                         SelectedScheduleModel::MOVE_UNKNOWN);
        EXPECT_EQ(portal.requests(Config::ACTION_SET_RESCHEDULE).size(), 1);
        // Puts the visit back on the portal's list and loads it again, because the next round
        // looks it up there.
        portal.changeVisit("quick", [](portal::Visit& visit) { visit.finished = false; });
        loadList();
        get<ApplicationStateModel>().popAll(ViewTitles::CHECKLIST_VIEW);
    }
}
