/*
 * Checks how the model of the selected visit loads, stores and confirms work, against a simulated
 * portal and the app's own database. A test selects a visit by name, makes the portal hold, fail
 * or change a reply, calls the model and waits for the loading flags or an event. It then compares
 * the visit in memory with its stored row and with the requests the portal received. Restarts
 * separate what was stored from what was only in memory. The portal keeps its record of requests
 * throughout a test, which is how repeated or joined requests are counted.
 */
#include "models/SelectedScheduleModel.h"

#include "models/SchedulesModel.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/Transaction.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "vos/AnswerVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/PrecallDataVO.h"
#include "vos/QuestionVO.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/TeamMemberVO.h"

namespace {

// The action that fetches the details of a visit. Tests use it to hold, fail or replace that reply
// and to count how often it was asked for.
constexpr char DETAILS[] = "i_field_store_project_detail_review";
using Update = ModelUpdateEvent;

struct SelectedScheduleModelTest : AppTest {
    SelectedScheduleModelTest() { restart(); }

    // Visits and planograms taken before a restart belong to the earlier run of the app, so tests
    // select the visit again afterwards.
    void restart() {
        startApp();
        signIn();
    }

    SelectedScheduleModel& model() { return get<SelectedScheduleModel>(); }
    SelectedPlanogramModel& planograms() { return get<SelectedPlanogramModel>(); }
    DatabaseConnection& database() { return get<DatabaseConnection>(); }

    // A visit without a row gives an empty one, so a check on its fields can fail without ending
    // the run.
    ScheduleTO rowOf(const SchedulePtr& visit) {
        return get<SchedulesDatabase>().select(ScheduleTO::create(*visit)).value_or(ScheduleTO());
    }

    // Waits for both the list and the selected visit, since loading the list can start a load of
    // the details. Call it straight after the request: the model counts as loading from the moment
    // it sends.
    void awaitReplies() {
        EXPECT_TRUE(waitUntil([&] { return !get<SchedulesModel>().loading() && !model().loading(); }));
    }

    void reload() {
        model().loadSelectedSchedule();
        awaitReplies();
    }
};

} // namespace

TEST_F(SelectedScheduleModelTest, ADownloadIsStoredBeforeItIsAnnounced) {
    QObject listener;
    ScheduleTO announced;
    // The row is read inside the callback, so it shows what was stored at the moment of the
    // announcement and not what was added later.
    bus().listen(Update::SELECTED_SCHEDULE_LOADING_COMPLETE, &listener,
                 [&](const SchedulePtr& visit) { announced = rowOf(visit); });
    selectVisit("steps");

    EXPECT_TRUE(announced.availableOffline && announced.details);
    EXPECT_EQ(announced.summary.value_or(SummaryVO()).planogramCount, 2);
    // Loading the same visit again must update its row, not add a second one.
    reload();
    EXPECT_EQ(get<SchedulesDatabase>().count(), 1);
}

TEST_F(SelectedScheduleModelTest, LateDetailsGoToTheirOwnVisitAndLeaveTheSelectionAlone) {
    const SchedulePtr steps = listedVisit("steps");
    model().setSelectedSchedule(steps);
    // Holds the reply for "steps" while "quick" is selected and loaded in full. The second load of
    // "steps" joins the first, so only one request is waiting.
    portal.hold(DETAILS);
    model().loadSelectedSchedule();
    model().loadSelectedSchedule();
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));
    const SchedulePtr quick = selectVisit("quick");
    EXPECT_FALSE(model().loading());

    // The logs start after "quick" has loaded, so its own completion is not among the events.
    EventLog completions(bus(), Update::SELECTED_SCHEDULE_LOADING_COMPLETE);
    EventLog ends(bus(), Update::SCHEDULE_DETAILS_LOAD_END);
    portal.release();
    ASSERT_TRUE(ends.waitFor());
    // The late reply ends the load of "steps" and is stored in its row, but a completion for the
    // selected visit would be wrong now that "quick" is selected.
    EXPECT_EQ(ends.events.first().schedule, steps);
    EXPECT_THAT(completions.events, IsEmpty());
    EXPECT_EQ(model().selectedSchedule(), quick);
    EXPECT_TRUE(steps->loaded && rowOf(steps).availableOffline);
    EXPECT_EQ(quick->details->planograms.size(), 1);
    // One request for "steps", although it was loaded twice, and one for "quick".
    EXPECT_EQ(portal.requests(DETAILS).size(), 2);
}

TEST_F(SelectedScheduleModelTest, AFailedLoadDeselectsOnlyAVisitWithoutDetails) {
    EventLog failures(bus(), Update::SELECTED_SCHEDULE_LOADING_FAILED);
    const SchedulePtr quick = selectVisit("quick");
    // The portal answers with garbage until behave() is called, so the failure covers both reloads
    // below.
    portal.fail(DETAILS, portal::Fault::Garbage, portal::When::always());
    reload();
    // Its earlier details are still usable, so the visit stays selected.
    EXPECT_EQ(model().selectedSchedule(), quick);

    const SchedulePtr steps = listedVisit("steps");
    model().setSelectedSchedule(steps);
    reload();
    // This visit was only listed and has no details to fall back on. It is deselected, and its
    // loading flag has to be cleared so that it can be tried again.
    EXPECT_FALSE(model().selectedSchedule() || steps->loading || steps->availableOffline);
    EXPECT_EQ(failures.events.size(), 2);

    portal.behave();
    // The portal works again and only the row cannot be written. That counts as a failed load too,
    // because the visit could not be opened offline.
    const auto fault = DatabaseFault::writesTo(database(), "schedules");
    model().setSelectedSchedule(steps);
    reload();
    EXPECT_EQ(failures.events.last(), SelectedScheduleModel::NOT_STORED_ERROR);
    EXPECT_FALSE(steps->availableOffline);
}

TEST_F(SelectedScheduleModelTest, AReloadTakesNothingFromUnderTheRep) {
    auto& forms = get<SelectedFormModel>();
    const SchedulePtr visit = selectVisit("forms");
    const PlanogramPtr planogram = visit->details->planograms.first();
    const FormPtr form = planogram->forms.first();
    const TeamMemberPtr member = visit->details->teamMembers.first();
    planograms().setSelectedPlanogram(planogram);
    forms.setSelectedForm(form);
    // Stores the form and the team first, so that rows with older values exist. The changes below
    // stay in memory, and a reload that applied the rows would overwrite them.
    ASSERT_TRUE(forms.saveSelectedForm() && model().confirmPayroll({}));
    form->formItems.first()->count = 3;
    member->timeWorked = 20;
    // Its stored row keeps the answer that the rep has just taken back.
    const QuestionPtr question = planograms().startQuestions();
    ASSERT_FALSE(planograms().answerCurrentQuestion(question->answers.first()).failed);
    std::ignore = planograms().answerCurrentQuestion(nullptr);

    loadList();
    awaitReplies();
    // Loading the list fetched the details of the selected visit again. Without this check the
    // test could pass with no reload at all.
    ASSERT_EQ(portal.requests(DETAILS).size(), 2);
    // The comparison is by pointer: screens that hold these objects must not be left with copies
    // that the visit no longer uses.
    EXPECT_THAT(visit->details->planograms, ElementsAre(planogram));
    EXPECT_THAT(visit->details->teamMembers, ElementsAre(member));
    EXPECT_EQ(forms.selectedForm(), form);
    EXPECT_EQ(planogram->forms.first()->formItems.first()->count, 3);
    EXPECT_EQ(question->answer, nullptr);
    EXPECT_EQ(member->timeWorked, 20);
}

TEST_F(SelectedScheduleModelTest, AReloadBringsThePortalsChangesAndKeepsStoredWork) {
    SchedulePtr visit = selectVisit("steps");
    planograms().setSelectedPlanogram(visit->details->planograms.first());
    ASSERT_TRUE(planograms().skipSignoff(visit->details->planograms.first()->signoffDates.value(0), 30));
    ASSERT_TRUE(planograms().massSignoff({.name = "Glenn", .title = {"Manager", "1"}, .signature = "jpeg"}));
    visit->details->teamMembers[1]->timeWorked = 45;
    visit->details->teamMembers[1]->calcDTM = false;
    ASSERT_TRUE(model().confirmPayroll("Split"));

    // After this the signoff and the minutes exist only in rows, so what the reload keeps must
    // have come from there.
    restart();
    visit = selectVisit("steps");
    const PlanogramPtr planogram = visit->details->planograms.first();
    portal::Visit changed = portal.visit("steps");
    changed.project.planograms.first().name = "Renamed";
    portal.reply(DETAILS, portal.detailsOf(changed));
    reload();

    // The planogram was taken before the reload, so the new name has to arrive in the same object.
    EXPECT_EQ(planogram->planoDescription, "Renamed");
    const ScheduleTO row = rowOf(visit);
    ASSERT_TRUE(row.details && row.summary);
    EXPECT_EQ(row.summary->planogramSignoffCompleteCount, 1);
    EXPECT_EQ(row.details->teamMembers[1]->timeWorked, 45);
    EXPECT_FALSE(row.details->teamMembers[1]->calcDTM);
    // A member without entered minutes stays at -1 and does not become 0.
    EXPECT_EQ(row.details->teamMembers[0]->timeWorked, -1);
}

TEST_F(SelectedScheduleModelTest, AnAnswerThatNewDetailsNoLongerOfferGoesUpAsTheRepGaveIt) {
    constexpr int DELIVERY = 209; // Offers today, tomorrow and next week, as dates.
    SchedulePtr visit = selectVisit("questions");
    PlanogramPtr planogram = visit->details->planograms.first();
    PlanogramWork(app->context().injector).work(planogram, Stage::SignedOff);
    // Looks the question up at each call, so it follows the planogram variable when that is set
    // again after the restart. The question must exist, as the result of the search is used at
    // once.
    const auto delivery = [&] { return *std::ranges::find(planogram->questions, DELIVERY, &QuestionVO::questionId); };
    const QString given = delivery()->answer->label.value();

    const auto expectSentAsGiven = [&](const char* after) {
        // Checks first that the given date has really left the offer; otherwise the rest would
        // prove nothing.
        EXPECT_FALSE(std::ranges::any_of(delivery()->answers, [&](const AnswerPtr& offered) {
            return offered->label == given;
        })) << after;
        // The fields are numbered from 1, so the question at index 0 is sent as question_response1
        // and question_response_id1.
        const int n = int(planogram->questions.indexOf(delivery())) + 1;
        const RequestObject sent = planogram->toQuestionsSendData();
        EXPECT_EQ(sent.value("question_response" + QString::number(n)), given) << after;
        EXPECT_EQ(sent.value("question_response_id" + QString::number(n)), "1") << after;
        EXPECT_TRUE(planogram->questionsComplete && visit->summary->readyForPayroll()) << after;
    };
    planograms().setSelectedPlanogram(nullptr);
    // With the portal one day ahead, an answer that meant today is yesterday's date and no longer
    // among today, tomorrow and next week. No planogram is selected at this point, so the reload
    // can bring in the new dates.
    portal.setToday(device.clock.now().date().addDays(1));
    reload();
    expectSentAsGiven("a download on the next day");

    restart();
    visit = selectVisit("questions");
    planogram = visit->details->planograms.first();
    expectSentAsGiven("a restart");

    // Walked again, it leads on where the choices on offer do.
    ASSERT_TRUE(planograms().setSelectedPlanogram(planogram));
    QuestionPtr question = planograms().startQuestions(true);
    // The walk ends either at the delivery question or with null, and the assertion after the loop
    // tells the two apart.
    while (question && question != delivery())
        question = planograms().getNextQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(planograms().currentAnswer()->label, given);
    // The old date has no matching choice to take a branch from, and still the walk goes on to 210
    // as it does for the dates on offer now.
    EXPECT_EQ(planograms().getNextQuestion(), planograms().getQuestionById(210));
}

TEST_F(SelectedScheduleModelTest, MinutesOfAMemberWhomANewDownloadDropsAreOfferedAgainNotLost) {
    SchedulePtr visit = selectVisit("steps");
    PlanogramWork(app->context().injector).workVisit(visit, Stage::SignedOff);
    const QList<TeamMemberPtr> team = visit->details->teamMembers;
    // The two planograms of this visit were signed off with MINUTES each. The first member gets
    // all but 5 of the total and the third gets those 5, so the payroll adds up and the visit is
    // ready.
    team[0]->timeWorked = 2 * PlanogramWork::MINUTES - 5;
    team[2]->timeWorked = 5;
    ASSERT_TRUE(model().confirmPayroll("Split"));
    ASSERT_TRUE(visit->summary->readyForUpload());

    // Drops the third member and the 5 minutes with them. The payroll is now 5 short, so the visit
    // must stop being ready, in memory and in its row.
    portal.changeVisit("steps", [](portal::Visit& changed) { changed.team.removeLast(); });
    reload();
    EXPECT_THAT(visit->details->teamMembers, ElementsAre(team[0], team[1]));
    EXPECT_FALSE(visit->summary->readyForUpload());
    EXPECT_FALSE(rowOf(visit).summary->readyForUpload());

    restart();
    visit = selectVisit("steps");
    EXPECT_FALSE(visit->summary->readyForUpload());
    // Giving the missing 5 minutes to the second member makes the total right again.
    visit->details->teamMembers[1]->timeWorked = 5;
    ASSERT_TRUE(model().confirmPayroll("Split"));
    EXPECT_TRUE(visit->summary->readyForUpload());
}

TEST_F(SelectedScheduleModelTest, AStepCountsOnlyOnceAcceptedAndOnlyForItsOwnVisit) {
    const struct {
        const char* action;
        std::function<void()> send;
        // A pointer to the flag lets one loop test four different steps, on the visit and on its
        // stored row alike.
        bool ScheduleState::*flag;
        EventType<QString> failed;
    } steps[]{
        {"set_x_store_precall_review", [&] { model().confirmPrecall("Glenn", "Manager", "", 0); },
         &ScheduleState::precallComplete, Update::SELECTED_SCHEDULE_CONFIRM_PRECALL_FAILED},
        {"set_i_field_fixture_receipt_confirm", [&] { model().confirmShipment(0); }, &ScheduleState::shipPopKitComplete,
         Update::SELECTED_SCHEDULE_CONFIRM_COMPONENTS_FAILED},
        {"action_set_ivr_info", [&] { model().confirmIvr(2, 0); }, &ScheduleState::ivrComplete,
         Update::SELECTED_SCHEDULE_CONFIRM_IVR_FAILED},
        {"i_field_store_work_order_payroll_process", [&] { model().submitPayroll(); }, &ScheduleState::payrollSubmitted,
         Update::SELECTED_SCHEDULE_PAYROLL_UPLOAD_FAILED},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        const SchedulePtr visit = selectVisit("steps");
        EventLog failures(bus(), step.failed);
        // Only the next request fails. The first send is refused and must leave the flag unset,
        // while the same call further down is accepted.
        portal.fail(step.action, portal::Fault::ErrorReply);
        step.send();
        EXPECT_TRUE(model().loading());
        ASSERT_TRUE(failures.waitFor());
        EXPECT_FALSE(model().loading() || (*visit).*step.flag);

        step.send();
        // Another visit is selected before the reply is awaited. The flag has to go to the visit
        // that sent the step, not to the one selected when the reply comes in.
        const SchedulePtr other = selectVisit("quick");
        ASSERT_TRUE(waitUntil([&] { return (*visit).*step.flag; }));
        EXPECT_TRUE(rowOf(visit).*step.flag);
        EXPECT_FALSE((*other).*step.flag);
    }
    EXPECT_EQ(portal.last("action_set_ivr_info").value("caller_id"), portal.demoRep().phone);
}

TEST_F(SelectedScheduleModelTest, AFailedFetchOfStepDataKeepsTheEarlierData) {
    const SchedulePtr visit = selectVisit("steps");
    model().getConfirmPrecallData();
    model().getConfirmShipmentData();
    awaitReplies();
    ASSERT_TRUE(visit->precallData && visit->componentsData);

    EventLog changes(bus(), Update::SELECTED_SCHEDULE_CHANGE);
    portal.fail("x_store_precall_review", portal::Fault::ErrorReply);
    model().getConfirmPrecallData();
    ASSERT_TRUE(changes.waitFor());
    // The change event carries the portal's message in place of a visit, which is how a listener
    // learns of the failure.
    EXPECT_EQ(changes.events.first(), Update::ScheduleOrError("The portal is closed for maintenance."));
    EXPECT_TRUE(visit->precallData);
}

TEST_F(SelectedScheduleModelTest, APayrollIsStoredWholeOrNotAtAllAndEndsASkip) {
    const SchedulePtr visit = selectVisit("steps");
    for (const TeamMemberPtr& member : visit->details->teamMembers)
        member->timeWorked = 30;
    // Calling with false takes the skip back, and the row has to follow. The skip is then set
    // again, so that the failures below can show whether it survives them.
    ASSERT_TRUE(model().skipPayroll() && model().skipPayroll(false));
    EXPECT_FALSE(rowOf(visit).payrollSkipped);
    ASSERT_TRUE(model().skipPayroll());

    // The first fault hits the row of a single team member, the second each row in schedules. In
    // both cases the rows already written for other members must go too, so the table has to be
    // empty after the failure.
    for (const auto& [table, rows] : {std::pair("teammembers", "row.repControlId = 5103"), {"schedules", "1"}}) {
        const auto fault = DatabaseFault::writesTo(database(), table, rows);
        EXPECT_FALSE(model().confirmPayroll("Even"));
        EXPECT_FALSE(visit->payrollComplete || visit->readyForUpload || visit->summary->payrollComplete);
        EXPECT_THAT(runSql(database(), "SELECT id FROM teammembers"), IsEmpty());
    }
    {
        const auto fault = DatabaseFault::readOnly(database());
        EXPECT_FALSE(model().skipPayroll(false));
        // The result is the stored minutes, or -1 when nothing could be written; further down the
        // same call returns 30.
        EXPECT_EQ(model().saveTeamMember(visit->details->teamMembers.first()), -1);
        EXPECT_TRUE(visit->payrollSkipped);
    }
    {
        // Both calls succeed inside the transaction, but it ends without a commit. The flags in
        // memory must go back with the rows, leaving the payroll skipped and not complete.
        const Transaction abandoned(database());
        EXPECT_TRUE(model().skipPayroll(false) && model().confirmPayroll("Even"));
    }
    EXPECT_FALSE(visit->payrollComplete || visit->readyForUpload || !visit->payrollSkipped);

    EXPECT_EQ(model().saveTeamMember(visit->details->teamMembers.first()), 30);
    ASSERT_TRUE(model().confirmPayroll("Even"));
    const ScheduleTO row = rowOf(visit);
    EXPECT_TRUE(row.payrollComplete && row.readyForUpload && !row.payrollSkipped);
    EXPECT_EQ(row.payrollSubmitDate + ' ' + row.payrollComments, "03/04/2031 Even");
    EXPECT_THAT(runSql(database(), "SELECT timeWorked FROM teammembers"), ElementsAre("30", "30", "30"));
}

TEST_F(SelectedScheduleModelTest, APayrollIsSentOnce) {
    const SchedulePtr visit = selectVisit("steps");
    visit->details->teamMembers.first()->timeWorked = 30;
    ASSERT_TRUE(model().confirmPayroll({}));
    model().submitPayroll();
    // The first request is still under way, so this call must not send another.
    model().submitPayroll();
    awaitReplies();

    // The rep left without closing the visit, and uploads it again.
    EventLog completions(bus(), Update::SELECTED_SCHEDULE_PAYROLL_UPLOAD_COMPLETE);
    model().submitPayroll();
    awaitReplies();
    // The repeated call reports completion, so the upload can go on, while the portal still counts
    // a single request.
    EXPECT_THAT(completions.events, ElementsAre(visit));
    EXPECT_EQ(portal.requests("i_field_store_work_order_payroll_process").size(), 1);
}

TEST_F(SelectedScheduleModelTest, APayrollConfirmedAgainAfterItWasSentGoesOutAgain) {
    const QString payroll = "i_field_store_work_order_payroll_process";
    const SchedulePtr visit = selectVisit("steps");
    visit->details->teamMembers.first()->timeWorked = 30;
    ASSERT_TRUE(model().confirmPayroll({}));
    model().submitPayroll();
    awaitReplies();
    ASSERT_TRUE(rowOf(visit).payrollSubmitted);

    visit->details->teamMembers.first()->timeWorked = 45;
    ASSERT_TRUE(model().confirmPayroll("Corrected"));
    // Confirming again has to clear the sent flag in both places. If it stayed set, the next
    // submit would report completion without sending the corrected minutes.
    EXPECT_FALSE(visit->payrollSubmitted || rowOf(visit).payrollSubmitted);

    model().submitPayroll();
    awaitReplies();
    const QList<portal::Request> sent = portal.accepted(payroll);
    ASSERT_EQ(sent.size(), 2);
    // The second request must carry the new minutes and comment, not a repeat of the first.
    EXPECT_EQ(sent.last().value("actual_minutes1") + ' ' + sent.last().value("payroll_entry_comment"), "45 Corrected");
    EXPECT_TRUE(rowOf(visit).payrollSubmitted);
}

TEST_F(SelectedScheduleModelTest, ARescheduleHasAVerdictOfItsOwnAndReloadsTheVisit) {
    EventLog accepted(bus(), Update::SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE);
    EventLog refused(bus(), Update::SELECTED_SCHEDULE_SET_RESCHEDULE_FAILED);
    const SchedulePtr visit = listedVisit("unconfirmed");
    // Copied before anything is sent, to compare with the date after the accepted change.
    const QDateTime planned = visit->currentSchedule;
    model().setSelectedSchedule(visit);
    model().getRescheduleData();
    awaitReplies();
    const RescheduleDataPtr offer = visit->rescheduleData;
    ASSERT_TRUE(offer);

    portal.fail("setReschedule", portal::Fault::ErrorReply);
    model().setRescheduleDate(SelectedScheduleModel::CONFIRM_SCHEDULE, {}, {}, {}, 0);
    awaitReplies();
    // The refusal leaves the visit unconfirmed, but the visit is reloaded all the same, which is
    // where its details come from.
    EXPECT_TRUE(visit->details && visit->isUnconfirmed());
    EXPECT_THAT(refused.events, ElementsAre("The portal is closed for maintenance."));
    EXPECT_THAT(accepted.events, IsEmpty());

    model().setRescheduleDate(SelectedScheduleModel::RESCHEDULE_SCHEDULE, offer->dates.last(), offer->reasons.first(),
                              {}, 0);
    awaitReplies();
    EXPECT_THAT(accepted.events, ElementsAre(visit));
    EXPECT_NE(visit->currentSchedule, planned);
    // The reload replaces the date but keeps the choices fetched earlier, so the same object is
    // still there.
    EXPECT_EQ(visit->rescheduleData, offer);
}
