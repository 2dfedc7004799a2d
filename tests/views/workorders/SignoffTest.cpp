#include "models/ApplicationStateModel.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/DatabaseConnection.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "support/pages/SignoffPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/AnswerVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/ViewTitles.h"

#include <QAbstractItemModel>

namespace {

class SignoffTest : public ScreenTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    void open(const QString& name, Stage stage, int place = 0) {
        visit = selectVisit(name);
        planogram = visit->details->planograms.at(place);
        PlanogramWork(app->context().injector).work(planogram, stage);
        openScreen(ViewTitles::SIGN_OFF_VIEW);
    }

    SelectedPlanogramModel& model() { return get<SelectedPlanogramModel>(); }
    QStringList titles() { return get<ApplicationStateModel>().viewStack(); }
    QString markOf(const QString& field) { return item(field)->property("errorString").toString(); }

    SchedulePtr visit;
    PlanogramPtr planogram;

    SignoffPage signoff{*this};
};

} // namespace

TEST_F(SignoffTest, WhatWasEnteredOutlastsTheScreenAndOnceSignedARestart) {
    open("steps", Stage::QuestionsDone);
    get<ApplicationStateModel>().setLocation(40.5, -83.25);
    signoff.enterManager("Dana Ruiz", "Assistant Manager");
    signoff.enterDateAndMinutes(5);
    signoff.enterSignoffText("signoffManagerCommentsInput", "Looks good");
    signoff.enterSignoffText("signoffRepCommentsInput", "One tray was bent");
    tap("homeButton");
    openScreen(ViewTitles::SIGN_OFF_VIEW);
    device.lifeCycle.leaveAndReturn();
    EXPECT_EQ(textOf("managerTitleButton"), "Assistant Manager");
    EXPECT_EQ(textOf("totalTeamMinutesButton"), "5 mins");

    // Only a skip asks for the photos.
    tap("completeButton");
    EXPECT_THAT(titles(), ElementsAre("Planogram"));
    ASSERT_EQ(model().images().size(), 1);
    EXPECT_TRUE(model().images()[0].endsWith("/0_40.5_-83.25_signature.jpg"));
    EXPECT_FALSE(QImage(model().images()[0]).isNull());

    launch();
    signIn();
    EXPECT_EQ(listedVisit("steps")->summary->planogramSignoffCompleteCount, 1);
    const PlanogramPtr stored = selectVisit("steps")->details->planograms[0];
    EXPECT_EQ(stored->signoffName, "Dana Ruiz");
    EXPECT_EQ(stored->selectedManagerTitle->label, "Assistant Manager");
    EXPECT_EQ(stored->selectedSignoffDateString, stored->signoffDates[0]);
    EXPECT_EQ(stored->selectedTotalTeamMinutes, 5);
    EXPECT_EQ(stored->signoffManagerComments, "Looks good");
    EXPECT_EQ(stored->signoffRepComments, "One tray was bent");
}

TEST_F(SignoffTest, EachButtonSaysWhatIsMissing) {
    open("steps", Stage::QuestionsDone);
    tap("completeButton");
    EXPECT_THAT(textOf("errorLabel").split('\n'),
                ElementsAre("Must enter the manager's name.", "Must select the manager's title.",
                            "Must select a signoff date.", "Must select the total team minutes.",
                            "Must add a signature."));
    EXPECT_EQ(markOf("signoffSignatureInput"), "Must add a signature.");

    signoff.enterDateAndMinutes(0);
    tap("skipButton");
    EXPECT_EQ(textOf("errorLabel"), "Must complete images.");
    EXPECT_EQ(markOf("picturesRow"), "Must complete images.");
    EXPECT_TRUE(showsText("0/2 Completed") && !isShown("acceptButton"));
    tap("picturesRow");
    EXPECT_EQ(titles().last(), "Photos");
}

TEST_F(SignoffTest, TheFirstDriverQuestionBoundsTheMinutesAndANewAnswerAsksForThemAgain) {
    const auto offered = [this] {
        return item("totalTeamMinutesButton")->property("choices").value<QAbstractItemModel*>()->rowCount() - 1;
    };
    const auto reopen = [this] {
        tap("homeButton");
        openScreen(ViewTitles::SIGN_OFF_VIEW);
    };
    open("questions", Stage::QuestionsDone);
    EXPECT_EQ(offered(), 180);
    signoff.enterDateAndMinutes(3);

    model().startQuestions();
    PlanogramWork::answer(model(), "No");
    reopen();
    EXPECT_EQ(offered(), 30);
    EXPECT_EQ(textOf("totalTeamMinutesButton"), "");

    model().currentQuestion()->answer->signOffHours = 0;
    reopen();
    EXPECT_EQ(offered(), planogram->totalTeamMinutes);
}

TEST_F(SignoffTest, ASkipAsksFirstAndLeadsToTheSchedulesOnceAllTheWorkIsDone) {
    open("steps", Stage::PhotosTaken);
    signoff.enterDateAndMinutes(4);
    tap("skipButton");
    tap("cancelButton");
    EXPECT_FALSE(planogram->selectedSignoffDateString);
    tap("skipButton");
    tap("acceptButton");
    EXPECT_THAT(titles(), ElementsAre("Planograms List"));
    EXPECT_EQ(planogram->selectedTotalTeamMinutes, 4);
    EXPECT_TRUE(planogram->signoffName.isEmpty() && !model().checkIfSignatureImageExists());
    EXPECT_FALSE(QDir(documentsPath(ServiceConfigUtil::LOGS_FOLDER)).isEmpty());

    open("steps", Stage::PhotosTaken, 1);
    signoff.skipSignoff(2);
    EXPECT_THAT(titles(), ElementsAre("Schedules"));
}

TEST_F(SignoffTest, WhatCannotBeStoredSignsNothingAndCanBeTriedAgain) {
    open("quick", Stage::PhotosTaken);
    signoff.enterManager("Dana Ruiz");
    signoff.enterDateAndMinutes(5);
    for (const char* table : {"planograms", "schedules"}) {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), table);
        tap("completeButton");
        EXPECT_TRUE(showsText("could not be stored"));
        tap("skipButton");
        tap("acceptButton");
        EXPECT_TRUE(showsText("could not be stored"));
        EXPECT_TRUE(planogram->signoffName.isEmpty() && !planogram->selectedSignoffDateString);
        EXPECT_THAT(model().getImages(), IsEmpty());
    }
    tap("completeButton");
    EXPECT_TRUE(visit->summary->readyForPayroll());
    EXPECT_EQ(model().images().size(), 1);
}

TEST_F(SignoffTest, WithoutAPlanogramHomeStillWorksAndItNeverEmptiesTheNavigator) {
    openScreen(ViewTitles::SIGN_OFF_VIEW);
    tap("completeButton");
    tap("skipButton");
    EXPECT_TRUE(isShown("errorLabel"));
    tap("homeButton");
    EXPECT_EQ(titles().last(), "Main Menu");

    get<ApplicationStateModel>().popAll(ViewTitles::SIGN_OFF_VIEW);
    waitForView("SignoffView");
    tap("homeButton");
    EXPECT_THAT(titles(), ElementsAre("Signoff"));
}

TEST_F(SignoffTest, AChoiceThatThePortalDoesNotOfferIsNotAskedForAndGoesUpEmpty) {
    struct Case {
        int place;
        bool offersDates;
    };
    for (const auto [place, offersDates] : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(place);
        open("no-choices", Stage::PhotosTaken, place);
        ASSERT_TRUE(planogram->managerTitles.isEmpty());
        ASSERT_EQ(planogram->signoffDates.isEmpty(), !offersDates);
        tap("skipButton");
        QStringList missing{"Must select the total team minutes."};
        if (offersDates)
            missing.prepend("Must select a signoff date.");
        EXPECT_EQ(textOf("errorLabel").split('\n'), missing);

        tap("completeButton");
        missing.prepend("Must enter the manager's name.");
        EXPECT_EQ(textOf("errorLabel").split('\n'), missing << "Must add a signature.");

        signoff.enterSignoffText("managerNameInput", "Dana Ruiz");
        signoff.drawSignature();
        if (offersDates)
            signoff.enterDateAndMinutes(5);
        else
            choose("totalTeamMinutesButton", "5");
        tap("completeButton");
        EXPECT_THAT(titles(), ElementsAre("Planogram"));
        EXPECT_EQ(planogram->signoffName, "Dana Ruiz");
    }

    ASSERT_TRUE(PlanogramWork(app->context().injector).upload(visit->details->planograms[0]));
    const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_SUBMIT_QUESTIONS_WORKORDER);
    EXPECT_TRUE(sent.accepted());
    EXPECT_EQ(sent.value("store_signoff_position"), "");
    EXPECT_EQ(sent.value("store_signoff_date"), "");
    EXPECT_EQ(sent.value("store_signoff_actual_hours"), "5");
}
