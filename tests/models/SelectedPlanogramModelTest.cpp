/*
 * Drives the planogram model through whole visits and checks each step in up to three places: the
 * objects in memory, the database rows and the files in the photo folder. Tests open a visit by
 * name, walk its questions or add photos and signoffs through planograms(), and read the result
 * back from the shared planogram member. Many then call restart(), after which only rows and files
 * can supply the state. Failures are staged with faults on one table, folders that cannot be
 * written, transactions left without a commit, or files placed by hand as if the app had been
 * killed between two writes.
 */
#include "events/SetDataEvent.h"
#include "models/PlanogramFixture.h"
#include "support/LockedFolders.h"
#include "utils/FileUtil.h"
#include "vos/SignoffEntries.h"

namespace {

class SelectedPlanogramTest : public PlanogramFixture {
protected:
    // Gives the ids in the order walked, from the first question to the current one, so a branch
    // that was left must not show up here.
    QList<int> history() {
        QList<int> ids;
        for (const QuestionPtr& question : planograms().questionsHistory())
            ids << question->questionId;
        return ids;
    }
    // Tells a question without an answer, "(none)", from one whose answer has no label. The id
    // must belong to the open planogram, because the result of the lookup is used unchecked.
    QString labelOf(int questionId) {
        const AnswerPtr answer = planograms().getQuestionById(questionId)->answer;
        return answer ? answer->label.value_or("(no label)") : "(none)";
    }
    // With the default name the photo has no position, which the file name shows as NaN_NaN.
    bool addPhoto(const PhotoFileName& name = {}) {
        return planograms().saveBitmapDataAsImage(PlanogramWork::jpeg(), name);
    }
    // Needs a planogram that offers at least one signoff date, since at(0) does not allow an empty
    // list.
    bool signOff() {
        return planograms().signoff(PlanogramWork::managerSignoff(*planogram), planogram->signoffDates.at(0), 25);
    }
    // The log has to exist before the upload starts, or an event sent at once would be missed. The
    // completion is expected even for a photo that already carries its mark, so this alone does
    // not prove that anything was sent; photosReceived() does that.
    void upload(const QString& path) {
        EventLog sent(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE);
        planograms().uploadImage(path);
        EXPECT_TRUE(sent.waitFor());
    }
    qsizetype photosReceived() const { return portal.accepted(ServiceConfigUtil::ACTION_UPLOAD_IMAGE).size(); }
};

TEST_F(SelectedPlanogramTest, BackStepsAlongThePathWalked) {
    open("questions");
    SelectedPlanogramModel& model = planograms();
    EXPECT_EQ(model.getPreviousQuestion(), nullptr);
    model.startQuestions();
    // Question 201 is now current, but a step forward needs an answer to take its branch from.
    EXPECT_EQ(model.getNextQuestion(), nullptr) << "Not without an answer";

    // "No" leads from 201 to 217 and the date leads from 217 to 218, so the third question is
    // current and its index is 2.
    walk(model, {"No", "3/9/31"});
    EXPECT_THAT(history(), ElementsAre(201, 217, 218));
    EXPECT_EQ(model.currentQuestionIndex(), 2);

    EXPECT_EQ(model.getPreviousQuestion()->questionId, 217);
    EXPECT_EQ(model.currentAnswer()->label, "3/9/31");
    // The step back kept the answer to 217, so the way forward is open without answering again.
    EXPECT_TRUE(model.nextQuestionExists());
    EXPECT_EQ(model.getPreviousQuestion()->questionId, 201);
    // At the first question a step back gives null and leaves 201 current, which the next walk
    // relies on.
    EXPECT_EQ(model.getPreviousQuestion(), nullptr);

    // "Yes" branches to 202. The 217 and 218 of the abandoned branch have to leave the history, or
    // stepping back would visit questions that no longer apply.
    walk(model, {"Yes"});
    EXPECT_THAT(history(), ElementsAre(201, 202));
}

TEST_F(SelectedPlanogramTest, AnnouncesTheAnswerBeforeItsQuestionAndKeepsTheHistoryAfterTheEnd) {
    open("questions");
    SelectedPlanogramModel& model = planograms();
    model.startQuestions();
    // Four answers pass through 201, 217, 218 and 219, and the last one leads nowhere, which is
    // what lets endQuestions() succeed.
    walk(model, {"No", "3/9/31", "Nothing", "A few gaps"});
    EXPECT_FALSE(model.nextQuestionExists());
    ASSERT_TRUE(model.endQuestions());
    EXPECT_TRUE(planogram->questionsComplete);
    // Ending resets the index but not the list, so the path can still be read after the walk.
    EXPECT_EQ(model.currentQuestionIndex(), IQuestionnaire::NO_WALK);
    EXPECT_THAT(history(), ElementsAre(201, 217, 218, 219));

    QObject owner;
    QStringList heard;
    // The listeners join only after the first walk, so the list holds nothing but the events of
    // the new start. A listener that reacts to the question must already find the answer that
    // belongs to it, hence the fixed order.
    bus().listen(ModelUpdateEvent::CURRENT_QUESTION_ANSWER_CHANGE, &owner, [&] { heard << "answer"; });
    bus().listen(ModelUpdateEvent::CURRENT_QUESTION_CHANGE, &owner, [&] { heard << "question"; });
    model.startQuestions();
    EXPECT_THAT(heard, ElementsAre("answer", "question"));
    // Starting again takes the completion back until the walk is ended once more.
    EXPECT_FALSE(planogram->questionsComplete);
}

TEST_F(SelectedPlanogramTest, EveryKindOfAnswerComesBackWithItsBranchAndId) {
    open("questions");
    rep().walkToTheEnd(planograms());
    const QList<int> path = history();
    // The lambda goes through the member at each call, so after the restart it reads the planogram
    // that is current then.
    const auto sent = [this] { return planogram->toQuestionsSendData().value("question_response_id6"); };
    const QString photo = labelOf(210);
    EXPECT_EQ(sent(), "61");

    restart();
    // The condition does the walking: each step needs the stored answer and its branch, and the
    // loop ends at the first null. An answer that came back without its branch would cut the walk
    // short, and the comparison with the earlier path would fail.
    for (planograms().startQuestions(); planograms().getNextQuestion();) {
    }
    EXPECT_EQ(history(), path);
    EXPECT_EQ(sent(), "61");
    EXPECT_EQ(labelOf(206), "12 inches");
    EXPECT_EQ(labelOf(208), PlanogramWork::TEXT);
    EXPECT_EQ(labelOf(210), photo);
    // A question that was not answered must not gain an answer from the reload.
    EXPECT_EQ(labelOf(204), "(none)");
    EXPECT_EQ(planograms().getQuestionById(201)->answer->signOffHours, 180);
}

TEST_F(SelectedPlanogramTest, AChoiceThatTheDetailsNoLongerOfferUnderItsLabelKeepsItsIdAndLeadsOnAsThatIdDoes) {
    // Choices are parted by "~". Each holds its label, the question it leads to, its signoff hours
    // and its id, so "No!*217!^30!^2" is the choice "No" that leads to 217 with 30 hours and id 2.
    const QString offered = "Yes!*202!^180!^1~No!*217!^30!^2";
    struct Case {
        const char* change;
        QString content;
        bool earlierBuild; // Its row holds no id.
        QString id;
        int next;
        int hours;
    };
    // A stored id decides over the label: "No" with id 2 still leads to 217 with 30 hours,
    // whatever the choices are now called. Without an id only the label is left to match. Renamed,
    // it matches nothing and gets no id, 0 and 0; swapped, it finds "No" under id 1 and takes on
    // 202 and 180.
    for (const Case& each : {Case{"renamed", "Yes!*202!^180!^1~Not yet!*217!^30!^2", false, "2", 217, 30},
                             Case{"labels swapped", "No!*202!^180!^1~Yes!*217!^30!^2", false, "2", 217, 30},
                             Case{"renamed, stored earlier", "Yes!*202!^180!^1~Not yet!*217!^30!^2", true, "", 0, 0},
                             Case{"swapped, stored earlier", "No!*202!^180!^1~Yes!*217!^30!^2", true, "1", 202, 180}}) {
        // Each case begins with the unchanged details, so that "No" is stored with id 2 before the
        // choices change.
        open("questions");
        planograms().startQuestions();
        walk(planograms(), {"No"});
        // This has to stand between the walk, which writes the row, and the second open, which
        // reads it.
        if (each.earlierBuild)
            sql("UPDATE answers SET answerId = NULL");

        portal::Visit changed = visit();
        // A replacement that finds nothing changes nothing, and the case would then pass or fail
        // on unchanged details.
        ASSERT_TRUE(changed.project.planograms.first().content.contains(offered));
        changed.project.planograms.first().content.replace(offered, each.content);
        open(changed);
        const AnswerPtr answer = planograms().getQuestionById(201)->answer;
        ASSERT_TRUE(answer) << each.change;
        // The label stays what the rep chose, even where the matching id now carries another one.
        EXPECT_EQ(answer->label, "No") << each.change;
        EXPECT_EQ(answer->id, each.id) << each.change;
        EXPECT_EQ(answer->gotoQuestionId, each.next) << each.change;
        EXPECT_EQ(answer->signOffHours, each.hours) << each.change;
        // Otherwise the next case would open with this answer already stored.
        sql("DELETE FROM answers");
    }
}

TEST_F(SelectedPlanogramTest, AnAnswerResetsTheMinutesAndAClearedOneKeepsItsRow) {
    open("questions");
    planogram->signoffEnteredValues = std::make_shared<SignoffEntries>();
    // The minutes are held in two places, the planogram and the values entered on the signoff
    // screen. Both start at 45 so that a reset of only one would show; -1 stands for not entered.
    planogram->signoffEnteredValues->selectedTotalTeamMinutes = planogram->selectedTotalTeamMinutes = 45;
    planograms().startQuestions();
    walk(planograms(), {"No"});
    EXPECT_EQ(planogram->selectedTotalTeamMinutes, -1);
    EXPECT_EQ(planogram->signoffEnteredValues->selectedTotalTeamMinutes, -1);

    PlanogramWork::answer(planograms(), "3/9/31");
    // Both forms of no answer are tried: an object without a label and a null pointer. The first
    // names 218 as its next question, and still there must be no next question, because a branch
    // without a label does not count.
    for (const AnswerPtr& nothing : {std::make_shared<AnswerVO>(AnswerVO{.gotoQuestionId = 218}), AnswerPtr()}) {
        const AnswerResult result = planograms().answerCurrentQuestion(nothing);
        EXPECT_FALSE(result.failed);
        EXPECT_FALSE(result.nextQuestionExists);
    }
    // Clearing changes only the memory. The row keeps the date, which is why the restart brings it
    // back.
    EXPECT_EQ(labelOf(217), "(none)");
    restart();
    EXPECT_EQ(labelOf(217), "3/9/31");
}

TEST_F(SelectedPlanogramTest, AnAnswerChangedAfterASkippedSignoffStillAsksForTheMinutesAfterARestart) {
    open("questions");
    rep().work(planogram, Stage::SignoffSkipped);
    planograms().startQuestions();
    // The new answer has to undo the skip in the database as well. If only the memory were reset,
    // the restart would bring back the old minutes and the planogram would pass as complete.
    walk(planograms(), {"No"});

    restart();
    EXPECT_EQ(labelOf(planogram->questions.constFirst()->questionId), "No");
    EXPECT_EQ(planogram->selectedTotalTeamMinutes, -1);
    EXPECT_FALSE(planogram->questionsComplete);
    EXPECT_EQ(planogram->toQuestionsSendData().value("store_signoff_actual_hours"), "-1");
    // A mass signoff completes only a planogram whose signoff was skipped, and the changed answer
    // took that state back, so no name may be set.
    EXPECT_FALSE(planograms().massSignoff(PlanogramWork::managerSignoff(*planogram)));
    EXPECT_TRUE(planogram->signoffName.isEmpty());
}

TEST_F(SelectedPlanogramTest, AnAnswerThatCannotBeStoredStopsTheWalk) {
    open("questions");
    planograms().startQuestions();
    walk(planograms(), {"No"});
    PlanogramWork::answer(planograms(), "3/9/31");
    // Set by hand after the last good answer, which would have reset it. A value of 45 at the end
    // shows that the refused answer did not get as far as the reset.
    planogram->selectedTotalTeamMinutes = 45;

    const auto fault = DatabaseFault::writesTo(database(), "answers");
    const AnswerPtr typedOver = planograms().currentAnswer();
    // The edit is made on the object that currentAnswer() handed out, yet question 217 must still
    // show the old date once the write has failed.
    typedOver->label = "4/1/31";
    EXPECT_TRUE(planograms().answerCurrentQuestion(typedOver).failed);

    EXPECT_EQ(labelOf(217), "3/9/31");
    EXPECT_EQ(planogram->selectedTotalTeamMinutes, 45);
    // The question keeps its stored answer, but the walk has none to go on with, so the rep cannot
    // move ahead on an answer that was not saved.
    EXPECT_EQ(planograms().currentAnswer(), nullptr);
    EXPECT_EQ(planograms().getNextQuestion(), nullptr);
}

TEST_F(SelectedPlanogramTest, OnlyPlainPhotosCountTowardsTheMinimum) {
    open("steps");
    // Of these three only the first is a plain photo. This visit asks for two, so the scan form
    // and the photo of question 17 leave it incomplete until the fourth photo arrives.
    ASSERT_TRUE(addPhoto({40.5, -75.25}) && addPhoto({.scanForm = true}) && addPhoto({.questionId = 17}));
    EXPECT_FALSE(planogram->imagesComplete);
    ASSERT_TRUE(addPhoto({40.5, -75.25}));
    // The number in front runs over all kinds of photos, here 0 to 3, followed by the position and
    // then by a suffix for the kind.
    EXPECT_THAT(files(), ElementsAre("0_40.5_-75.25.jpg", "1_NaN_NaN_scanForm.jpg", "2_NaN_NaN_questionId=17.jpg",
                                     "3_40.5_-75.25.jpg"));
    const QString last = planograms().lastCreatedImageUrl();
    EXPECT_EQ(last, documentsPath("dravlin/planograms/" + schedule->path() + "/904/images/3_40.5_-75.25.jpg"));
    EXPECT_THAT(sql("SELECT imagesComplete FROM planograms"), ElementsAre("1"));

    ASSERT_TRUE(planograms().deleteImage(last));
    // The foreign file has the name of the deleted photo but an upper-case ending. It must not be
    // counted: three photos remain, one of them plain, so the stored flag goes back to 0.
    ASSERT_TRUE(FileUtil::writeFile(last.chopped(3) + "JPG", "no photo of ours"));
    EXPECT_EQ(planograms().getImages().size(), 3);
    EXPECT_THAT(sql("SELECT imagesComplete FROM planograms"), ElementsAre("0"));
    // A path that is not one of the planogram's photos is refused, so the call cannot remove other
    // files of the app.
    EXPECT_FALSE(planograms().deleteImage(documentsPath("dravlin/lastVersion.txt")));
}

TEST_F(SelectedPlanogramTest, AnUploadedPhotoNeverTakesTheNameOfAnother) {
    // Without a fix every photo stands at the same place, and this portal confirms every photo alike.
    open("same-receipt");
    ASSERT_TRUE(addPhoto());
    upload(planograms().lastCreatedImageUrl());
    // The first photo is now called 0_NaN_NaN_Uploaded_PH-4506.jpg. If marked names were left out
    // of the numbering, this one would become number 0 too, and its mark would give it the first
    // photo's name.
    ASSERT_TRUE(addPhoto());
    upload(planograms().lastCreatedImageUrl());
    EXPECT_THAT(files(), ElementsAre("0_NaN_NaN_Uploaded_PH-4506.jpg", "1_NaN_NaN_Uploaded_PH-4506.jpg"));

    // Names that an earlier numbering gave twice: the first photo stays as it is, and the second takes a free number.
    const QString folder = FormUtil::getPhotoFolder(get<FileUtil>(), planogram) + '/';
    // Photo 1 becomes an unmarked number 0, and the marked number 0 gets a text as its content so
    // that the two can be told apart afterwards. Marking the unmarked one under its own number
    // would overwrite the text.
    ASSERT_TRUE(QFile::rename(folder + "1_NaN_NaN_Uploaded_PH-4506.jpg", folder + "0_NaN_NaN.jpg"));
    ASSERT_TRUE(FileUtil::writeFile(folder + "0_NaN_NaN_Uploaded_PH-4506.jpg", "the first photo"));
    EventLog notMarked(bus(), ModelUpdateEvent::UPLOAD_MARK_NOT_STORED);
    upload(planograms().getImages().constFirst());
    EXPECT_EQ(FileUtil::readFile(folder + "0_NaN_NaN_Uploaded_PH-4506.jpg").value_or(""), "the first photo");
    EXPECT_EQ(FileUtil::readFile(folder + "1_NaN_NaN_Uploaded_PH-4506.jpg"), PlanogramWork::jpeg());
    EXPECT_THAT(notMarked.events, IsEmpty());

    // The mark is in the name, so a restart neither forgets it nor sends the photo again.
    const qsizetype received = photosReceived();
    restart();
    EXPECT_THAT(files(), ElementsAre("0_NaN_NaN_Uploaded_PH-4506.jpg", "1_NaN_NaN_Uploaded_PH-4506.jpg"));
    // Each upload reports its completion, yet the count of photos at the portal does not move.
    for (const QString& photo : planograms().images())
        upload(photo);
    EXPECT_EQ(photosReceived(), received);
    EXPECT_THAT(sql(QString("SELECT imagesSubmitted FROM planograms WHERE planoId = %1").arg(planogram->planoId)),
                ElementsAre("1"));
}

TEST_F(SelectedPlanogramTest, AMarkKeptInMemoryOutlivesAnotherRepsSignIn) {
    open("quick");
    ASSERT_TRUE(addPhoto());
    const QString photo = planograms().lastCreatedImageUrl();
    {
        // While the folder is locked the photo cannot be renamed, so the mark cannot go into its
        // name. The upload still counts as complete, and one event tells that the mark was not
        // stored.
        const LockedFolders locked({photo});
        EventLog notMarked(bus(), ModelUpdateEvent::UPLOAD_MARK_NOT_STORED);
        upload(photo);
        ASSERT_EQ(notMarked.events.size(), 1);
    }
    signIn(portal.secondRep());
    signIn();
    // The change of rep happens without a restart, because the mark lives in memory only. The
    // visit is parsed and selected anew, as the objects from before the sign-in are no longer the
    // ones in use.
    schedule = parse(visit());
    planogram = schedule->details->planograms.constFirst();
    ASSERT_TRUE(planograms().setSelectedPlanogram(planogram));
    upload(photo);
    EXPECT_EQ(photosReceived(), 1);

    // After a clear, a new photo may take the name of one that is gone, and is not taken for it.
    bus().dispatch(SetDataEvent::CLEAR_DATA);
    schedule = parse(visit());
    planogram = schedule->details->planograms.constFirst();
    ASSERT_TRUE(planograms().setSelectedPlanogram(planogram));
    ASSERT_TRUE(addPhoto());
    ASSERT_EQ(planograms().lastCreatedImageUrl(), photo);
    const qsizetype received = photosReceived();
    upload(photo);
    EXPECT_EQ(photosReceived(), received + 1);
}

TEST_F(SelectedPlanogramTest, AWriteWhoseRowFailsLeavesThePhotosAndTheSignoffAsTheyWere) {
    open("questions");
    ASSERT_TRUE(addPhoto());
    const QString photo = planograms().lastCreatedImageUrl();

    // The fault lasts as long as this object. Each call below touches a file and a row, so when
    // the row fails the file has to go back: the new photo is removed and the deleted one returns
    // under its old name and at full size.
    const auto fault = DatabaseFault::writesTo(database(), "planograms");
    EXPECT_FALSE(addPhoto());
    EXPECT_FALSE(planograms().deleteImage(photo));
    EXPECT_FALSE(signOff());
    EXPECT_FALSE(planograms().massSignoff(PlanogramWork::managerSignoff(*planogram)));

    EXPECT_THAT(files(), ElementsAre("0_NaN_NaN.jpg"));
    EXPECT_EQ(QFileInfo(photo).size(), PlanogramWork::jpeg().size());
    EXPECT_THAT(planograms().images(), ElementsAre(photo));
    EXPECT_EQ(planograms().lastCreatedImageUrl(), photo);
    EXPECT_TRUE(planogram->imagesComplete);
    EXPECT_FALSE(planogram->questionsComplete || planogram->selectedSignoffDateString);
    EXPECT_EQ(planogram->signoffName, "");
}

TEST_F(SelectedPlanogramTest, ASignatureThatCannotBeWrittenSignsNothing) {
    open("quick");
    // A plain file takes the place of the photo folder, so the folder cannot be made and the
    // signature has nowhere to go.
    ASSERT_TRUE(FileUtil::writeFile(FormUtil::getPhotoFolder(get<FileUtil>(), planogram), "in the folder's way"));

    EXPECT_FALSE(signOff());
    EXPECT_FALSE(planogram->questionsComplete);
    // Counting rows gives 0 both when no row was written and when one exists without a signoff.
    EXPECT_THAT(sql("SELECT count(*) FROM planograms WHERE signoffName <> '' OR questionsComplete"), ElementsAre("0"));
}

TEST_F(SelectedPlanogramTest, SignoffsInOneTransactionAreTakenBackTogether) {
    open("steps");
    {
        // Without a commit, the end of this block rolls everything back. The files and the objects
        // in memory have to follow the rows, for every planogram signed inside and not just the
        // one selected last.
        const Transaction abandoned(database());
        for (const PlanogramPtr& each : std::as_const(schedule->details->planograms)) {
            planograms().setSelectedPlanogram(each);
            // The skip has to come first, because a mass signoff is refused without one.
            ASSERT_TRUE(planograms().skipSignoff(each->signoffDates.value(0), 12));
            ASSERT_TRUE(planograms().massSignoff(PlanogramWork::managerSignoff(*each)));
        }
    }
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_FALSE(planograms().checkIfSignatureImageExists());
    for (const PlanogramPtr& each : std::as_const(schedule->details->planograms))
        EXPECT_EQ(each->signoffName, "");
}

TEST_F(SelectedPlanogramTest, AMassSignoffCompletesASkippedOne) {
    open("quick");
    const LabelValueVO date = planogram->signoffDates.constLast();
    EXPECT_FALSE(planograms().massSignoff(PlanogramWork::managerSignoff(*planogram))) << "Without a skip first";
    EXPECT_THAT(files(), IsEmpty());
    ASSERT_TRUE(planograms().skipSignoff(date, 12));
    EXPECT_FALSE(planograms().checkIfSignatureImageExists());

    // The skip must be found again from its row. The title is read after this, from the planogram
    // that the restart brings.
    restart();
    const LabelValueVO title = planogram->managerTitles.constLast();
    // The last two values are the position and end up in the file name 0_1_2_signature.jpg.
    ASSERT_TRUE(planograms().massSignoff({"Lee", title, "From the rep", "From Lee", PlanogramWork::jpeg(), 1, 2}));

    restart();
    EXPECT_THAT(files(), ElementsAre("0_1_2_signature.jpg"));
    EXPECT_EQ(planogram->signoffName, "Lee");
    EXPECT_EQ(planogram->signoffRepComments, "From the rep");
    EXPECT_EQ(planogram->signoffManagerComments, "From Lee");
    EXPECT_EQ(planogram->selectedManagerTitle, title);
    // The mass signoff carries neither a date nor minutes, so both have to come from the skip
    // before the restart.
    EXPECT_EQ(planogram->selectedSignoffDateString, date);
    EXPECT_EQ(planogram->selectedTotalTeamMinutes, 12);
    EXPECT_TRUE(planogram->questionsComplete);
}

TEST_F(SelectedPlanogramTest, FilesThatAKillLeftAheadOfTheRowAreSortedOut) {
    open("questions");
    const QDir folder = FormUtil::getPhotoFolder(get<FileUtil>(), planogram);
    // The second photo was set aside by a deletion that the kill kept from ending.
    for (const QString name : {"0_1_1.jpg", "0_1_1_signature.jpg", "1_1_1.jpg.discarded"})
        ASSERT_TRUE(FileUtil::writeFile(folder.filePath(name), PlanogramWork::jpeg()));

    restart();
    EXPECT_TRUE(planogram->imagesComplete);
    EXPECT_FALSE(planograms().checkIfSignatureImageExists());
    EXPECT_THAT(files(), ElementsAre("0_1_1.jpg", "1_1_1.jpg"));
    EXPECT_THAT(planograms().images(), ElementsAre(folder.filePath("0_1_1.jpg"), folder.filePath("1_1_1.jpg")));
}

TEST_F(SelectedPlanogramTest, APhotoThatAKillLeftAheadOfItsAnswerOrItsFormIsSortedOut) {
    open("questions");
    rep().work(planogram, Stage::QuestionsDone);
    // A second photo of question 210 keeps the first one, which goes up too.
    planograms().startQuestions(true);
    // The stored answers carry the walk to 210. The assertion ends the test if the walk runs out
    // before that, where there would be no current question to read.
    while (planograms().currentQuestion()->questionId != 210)
        ASSERT_TRUE(planograms().getNextQuestion());
    {
        // Photo and answer are stored as one unit. Without the commit both would be taken back at
        // the end of the block.
        Transaction transaction(database());
        ASSERT_TRUE(planograms().saveBitmapDataAsImage(PlanogramWork::jpeg(), {.questionId = 210}));
        PlanogramWork::answer(planograms(), planograms().lastCreatedImageUrl());
        ASSERT_TRUE(transaction.commit());
    }
    const QStringList answered{"0_NaN_NaN_questionId=210.jpg", "1_NaN_NaN_questionId=210.jpg"};
    ASSERT_EQ(files(), answered);
    // The kill came after the file of a photo answer to question 216 had been written.
    ASSERT_TRUE(FileUtil::writeFile(
        QDir(FormUtil::getPhotoFolder(get<FileUtil>(), planogram)).filePath("2_NaN_NaN_questionId=216.jpg"),
        PlanogramWork::jpeg()));
    restart();
    // The photo for 216 goes, as no stored answer stands behind it. Both photos of 210 stay,
    // although its answer now names only the second.
    EXPECT_EQ(files(), answered);
    EXPECT_EQ(planograms().images().size(), 2);

    // Here it came after the picture of the confirmed scan form, and then after the form was stored.
    open("forms");
    const QString picture =
        QDir(FormUtil::getPhotoFolder(get<FileUtil>(), planogram)).filePath("0_NaN_NaN_confirmForm.jpg");
    ASSERT_TRUE(FileUtil::writeFile(picture, PlanogramWork::jpeg()));
    restart();
    EXPECT_THAT(planograms().images(), IsEmpty());
    select(FormVO::SCAN_SCREEN_LABEL);
    ASSERT_TRUE(forms().completeSelectedForm());
    // Written a second time because the restart removed the first one. The same file now stays,
    // since the stored form accounts for it.
    ASSERT_TRUE(FileUtil::writeFile(picture, PlanogramWork::jpeg()));
    restart();
    EXPECT_THAT(planograms().images(), ElementsAre(picture));
}

TEST_F(SelectedPlanogramTest, WorkThatCannotBeReadIsNeitherOverwrittenNorSent) {
    open("quick");
    rep().work(planogram, Stage::SignedOff);
    // A second copy of the details that knows nothing of the signoff stored for this planogram.
    const SchedulePtr fresh = parse(portal.visit("quick"));
    EventLog failures(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED);
    {
        const auto fault = DatabaseFault::missingTable(database(), "planograms");
        EXPECT_FALSE(planograms().setSelectedPlanogram(fresh->details->planograms.constFirst()));
        planograms().submitQuestions();
        EXPECT_EQ(failures.events.size(), 1);
    }
    // The table can be read again, but this planogram was never matched with its row. Saving it
    // would put its empty signoff over the stored one.
    EXPECT_FALSE(planograms().saveSelectedPlanogram());

    restart();
    EXPECT_EQ(planogram->signoffName, PlanogramWork::MANAGER);
    EXPECT_TRUE(planograms().checkIfSignatureImageExists());
}

} // namespace
