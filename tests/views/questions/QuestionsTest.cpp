/*
 * Walks through a planogram's questions on the screen and compares what is shown with what the
 * answers table holds. A test launches on the menu of a visit or directly on one question, answers
 * through the page object, and reads the labels back with SQL, so the models cannot hide an answer
 * that was not stored. Which navigation buttons are enabled tells whether the walk may go on.
 * Other tests change the portal's offer, restart, make database writes fail or upload the work
 * order, to see that answers outlast each of these.
 */
#include "models/SelectedScheduleModel.h"
#include "support/PlanogramScreenTest.h"
#include "support/pages/SignoffPage.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/AnswerVO.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

// Questions of the demo visit.
constexpr int WHO_ORDERS = 204;
constexpr int WIDTH_IN_INCHES = 206;
constexpr int PRICE = 207;
constexpr int FOUR_DIGITS = 208;
// These numbers are the question ids. This one comes back in the name of the stored photo, as
// questionId=210.
constexpr int PHOTO = 210;
constexpr int CLOSE_UP = 216;
constexpr int REMARKS = 218;

class QuestionsTest : public PlanogramScreenTest<DeviceTest> {
protected:
    // Sorted by question id and not by the time of answering, so expected lists follow the ids.
    QStringList storedAnswers() { return runSql(database(), "SELECT label FROM answers ORDER BY questionId"); }
    bool asks(const QString& text) { return textOf("headerLabel").contains(text); }

    // Gives the captions, not the object names, in the fixed order first, back, next, end. An
    // empty list means that the walk cannot move in either direction.
    QStringList enabledButtons() {
        QStringList captions;
        for (const char* name : {"firstButton", "backButton", "nextButton", "endButton"}) {
            if (isShown(name) && isEnabled(name))
                captions << textOf(name);
        }
        return captions;
    }

    // The picture is encoded after the tap, so the stored answer, the files and the error text may
    // be looked at only once the busy indicator has gone.
    void acceptPicture() {
        tap("acceptButton");
        waitFor("the encoder", [this] { return !isShown("busyIndicator"); });
    }

    QImage shownPicture() { return item("image")->property("image").value<QImage>(); }

    /// The visit's details come again, as from the planogram list, and the questions open afresh.
    void downloadAgainAndOpenQuestions() {
        state().popAll(ViewTitles::PLANOGRAMS_LIST_VIEW);
        waitForView("PlanogramListView");
        // The planogram is deselected before its visit is loaded again, and is then found in the
        // new list by its description.
        ASSERT_TRUE(planograms().setSelectedPlanogram(nullptr));
        auto& visits = get<SelectedScheduleModel>();
        visits.loadSelectedSchedule();
        waitFor("the new details", [&] { return !visits.loading(); });
        pages.openPlanogram(planogram->planoDescription);
        pages.openQuestions();
    }
};

} // namespace

TEST_F(QuestionsTest, AWalkThroughEveryKindOfControlStoresEachAnswerAndEndsAtTheSignoff) {
    launchOnMenu("questions");
    pages.openQuestions();
    EXPECT_THAT(enabledButtons(), IsEmpty());

    // answerAll moves on after each answer, whereas answer stays on the question. The expectations
    // after either call depend on this.
    pages.answerAll({"Yes", "6:15", "No", "Dana", "25", "24", "3.49", "0042"});
    // The dates on offer depend on the day, so the label is read from the question instead of
    // being written here.
    const QString delivery = *planograms().currentQuestion()->answers.last()->label;
    pages.answerAll({delivery});
    pages.answerWithPhoto(markedPicture({640, 480}));
    // answerWithPhoto stores the picture but stays on its question, so the step has to be made
    // here.
    tap("nextButton");
    // An umlaut and markup characters must be stored as typed, not escaped or read as formatting.
    pages.answerAll({"As shown", "Zwölf cases <b>left</b>"});
    EXPECT_THAT(enabledButtons(), ElementsAre("First", "Back"));
    EXPECT_FALSE(isShown("endButton")) << "Unanswered, the last question's button leads nowhere yet";
    pages.answer("A few gaps");
    EXPECT_THAT(enabledButtons(), ElementsAre("First", "Back", "End"));
    // One button, named for what it does.
    EXPECT_FALSE(isShown("nextButton"));

    // The stored label may hold more than the time that was chosen, so only the part "6:15" is
    // looked for.
    const auto time = testing::Truly([](const QString& label) { return label.contains("6:15"); });
    // The labels are not always the input: "24" is stored with its unit, "0042" keeps its zeros,
    // and the photo's answer is its file path.
    EXPECT_THAT(storedAnswers(),
                ElementsAre("Yes", time, "No", "Dana", "25", "24 inches", "3.49", "0042", delivery,
                            planograms().images().value(0), "As shown", "Zwölf cases <b>left</b>", "A few gaps"));
    pages.end();
    EXPECT_TRUE(planogram->questionsComplete);
    EXPECT_EQ(state().currentView(), "Signoff");
}

TEST_F(QuestionsTest, EarlierAnswersAreShownAgainAndAChangedOneLeadsElsewhere) {
    launchOnMenu("questions");
    pages.openQuestions();
    // "N/A" to the third question passes over the one about who orders, so "25" already answers
    // the number of facings.
    pages.answerAll({"Yes", "6:15", "N/A", "25", "24"});
    const QStringList stored = storedAnswers();

    tap("backButton");
    interrupt();
    EXPECT_EQ(textOf("textInput"), "24");
    tap("homeButton");
    pages.openQuestions();
    EXPECT_TRUE(asks("How wide")) << "The walk keeps its place";
    tap("backButton");
    // Two steps back from the width, over the facings, reach the radio buttons: the way back
    // leaves out the same question as the way forward did.
    tap("backButton");
    EXPECT_THAT(textsOf("radioButton", "checked"), ElementsAre("false", "false", "true"));
    tap("backButton");
    EXPECT_TRUE(textOf("calloutButton").contains("6:15"));
    tap("firstButton");
    EXPECT_THAT(textsOf("radioButton", "checked"), ElementsAre("true", "false"));
    // Looking back through the answers must not write to the table, neither changing a row nor
    // adding one.
    EXPECT_EQ(storedAnswers(), stored);

    // The first answer changes from "Yes" to "No", which leads to a different question whose text
    // field starts empty.
    pages.answerAll({"No"});
    EXPECT_TRUE(asks("come back"));
    EXPECT_EQ(textOf("textInput"), "");
}

TEST_F(QuestionsTest, AnAnswerThatANewDownloadNoLongerOffersIsShownTickedAndCanBeChanged) {
    launchOnMenu("questions");
    pages.openQuestions();
    pages.answerAll({"No"});

    portal.changeVisit("questions", [](portal::Visit& visit) {
        // Only the label is exchanged and the rest of the entry stays. If the searched text were
        // not found, the content would be unchanged and the list of choices below would not match.
        visit.project.planograms.first().content.replace("~No!*217!^30!^2", "~Not yet!*217!^30!^2");
    });
    downloadAgainAndOpenQuestions();

    ASSERT_TRUE(asks("reset the aisle"));
    // The dropped answer is put before those now on offer and stays ticked, so the user sees what
    // is stored.
    EXPECT_THAT(textsOf("radioButton"), ElementsAre("No", "Yes", "Not yet"));
    EXPECT_THAT(textsOf("radioButton", "checked"), ElementsAre("true", "false", "false"));
    EXPECT_TRUE(isEnabled("nextButton"));
    pages.answer("Not yet");
    EXPECT_THAT(textsOf("radioButton", "checked"), ElementsAre("false", "false", "true"));
    // The new choice replaces the row of the old one, so a single answer is left.
    EXPECT_EQ(storedAnswers(), QStringList{"Not yet"});
}

TEST_F(QuestionsTest, ADateThatHasGoneByIsTheChoiceMarkedAmongTheNewDates) {
    const QStringList before{"Yes", "6:15", "No", "Dana", "25", "24", "3.49", "0042"};
    launchOnMenu("questions");
    pages.openQuestions();
    pages.answerAll(before);
    const QString today = *planograms().currentQuestion()->answers.first()->label;
    // Answered without moving on. The walk is then left, and eight steps over the earlier answers
    // lead back here.
    pages.answer(today);

    portal.setToday(device.clock.now().date().addDays(1));
    downloadAgainAndOpenQuestions();
    for (qsizetype step = 0; step < before.size(); ++step)
        tap("nextButton");

    const QObject* choices = item("calloutButton")->property("choices").value<QObject*>();
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->property("currentLabel").toString(), today);
    // Row 0, because the past date is placed ahead of the new ones, as with the dropped radio
    // answer.
    EXPECT_EQ(choices->property("currentRow").toInt(), 0) << "The callout marks the date that goes up";
}

TEST_F(QuestionsTest, AQuestionWithoutAnswerControlsIsPassedAndSentUnanswered) {
    launchOnMenu("nothing-asked");
    pages.openQuestions();
    EXPECT_FALSE(isShown("nothingAskedText"));
    pages.answerAll({"Yes"});

    // Expects a question that explains it has nothing to answer, shows none of the three input
    // controls, and still lets the walk go on.
    const auto passUnanswered = [this](const QString& question, const QString& button) {
        SCOPED_TRACE(question.toStdString());
        EXPECT_TRUE(asks(question));
        EXPECT_TRUE(isShown("nothingAskedText"));
        EXPECT_FALSE(isShown("textInput") || isShown("textArea") || isShown("radioButton"));
        EXPECT_THAT(enabledButtons(), ElementsAre("First", "Back", button));
        tap(button == "End" ? "endButton" : "nextButton");
    };
    passUnanswered("Attach the bay", "Next"); // An upload
    pages.answerAll({"0.50"});
    // A radio, a text and a text area that offer no answers, and a count whose range holds no number.
    passUnanswered("safety notice", "Next");
    passUnanswered("anything missing", "Next");
    passUnanswered("Describe", "Next");
    passUnanswered("How many gift tins", "End");
    EXPECT_EQ(state().currentView(), "Signoff");
    EXPECT_TRUE(planogram->questionsComplete);
    // Seven questions were passed but two rows exist: an unanswered question leaves nothing in the
    // table, and its placeholder appears only in the upload.
    EXPECT_THAT(storedAnswers(), ElementsAre("Yes", "0.50"));

    SignoffPage(*this).signOff("Dana Whitlock", 30);
    ASSERT_TRUE(PlanogramWork(app->context().injector).upload(planogram));
    const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_SUBMIT_QUESTIONS_WORKORDER);
    QStringList responses;
    for (int n = 1; n <= 7; ++n)
        responses << sent.value("question_response" + QString::number(n)) + "/" +
                         sent.value("question_response_id" + QString::number(n));
    // Each entry is response and id. Unanswered questions send -99999 with id 0, while the typed
    // 0.50 sends its text with an empty id, since it was not picked from a list.
    EXPECT_THAT(responses, ElementsAre("Yes/1", "-99999/0", "0.50/", "-99999/0", "-99999/0", "-99999/0", "-99999/0"));
}

TEST_F(QuestionsTest, APhotoQuestionThatOffersNoAnswerTakesThePhotoAsItsAnswerAndTheListGoesOn) {
    launchOnMenu("gift-tins");
    workTo(Stage::FormsDone);
    pages.openQuestions();
    pages.answerAll({"Yes"});
    ASSERT_TRUE(asks("photo of the stocked bay"));
    EXPECT_THAT(enabledButtons(), ElementsAre("First", "Back"));
    pages.answerWithPhoto(markedPicture({640, 480}));
    EXPECT_THAT(enabledButtons(), ElementsAre("First", "Back", "Next"));
    // value(0) gives an empty string when there is no row, so the check on the ending then fails
    // instead of reading past the list.
    const QString path = runSql(database(), "SELECT label FROM answers WHERE questionId = 3712").value(0);
    EXPECT_TRUE(path.endsWith("questionId=3712.jpg")) << qPrintable(path);

    // The answer outlives a restart, and leads on as before.
    launchOnMenu("gift-tins");
    pages.openQuestions();
    // The walk starts at the first question after a restart, and answering it again leads to the
    // stored photo.
    pages.answerAll({"Yes"});
    item("acceptButton");
    EXPECT_EQ(shownPicture().size(), QSize(640, 480));
    EXPECT_THAT(enabledButtons(), ElementsAre("First", "Back", "Next"));
    tap("nextButton");
    EXPECT_TRUE(asks("account team"));
    pages.answerAndEnd({"Stocked"});
    EXPECT_EQ(state().currentView(), "Signoff");

    SignoffPage(*this).signOff("Dana Whitlock", 30);
    ASSERT_TRUE(PlanogramWork(app->context().injector).upload(planogram));
    const portal::Request sent = portal.last(ServiceConfigUtil::ACTION_SUBMIT_QUESTIONS_WORKORDER);
    EXPECT_EQ(sent.value("question_response2"), path);
    // As for any answer without an id of its own.
    EXPECT_TRUE(sent.fields().contains("question_response_id2"));
    // Presence and value are checked apart: the field has to be sent, and it has to be blank.
    EXPECT_EQ(sent.value("question_response_id2"), "");
    EXPECT_EQ(sent.value("question_response3"), "Stocked");
    QStringList photos;
    for (const portal::Request& photo : portal.accepted(ServiceConfigUtil::ACTION_UPLOAD_IMAGE))
        photos << photo.fileName;
    // The answer carries the path, so the image itself must also have gone up under the same file
    // name.
    EXPECT_THAT(photos, testing::Contains(QFileInfo(path).fileName()));
}

TEST_F(QuestionsTest, ANumberMustBeOneOfItsRange) {
    launchOnQuestion(WIDTH_IN_INCHES);
    EXPECT_EQ(textOf("detailLabel"), "Range: 12 - 96\nIncrement: 6");
    // 25 lies between two steps of 6, 102 fits the steps (12 + 15 * 6) but exceeds 96, "24.0" has
    // a decimal point, and the last is empty.
    for (const char* wrong : {"25", "102", "24.0", ""}) {
        // A valid answer comes first each time, so each wrong one has to take the Next button away
        // again.
        pages.answer("24");
        pages.answer(wrong);
        EXPECT_EQ(textOf("errorMark"), "Not a valid option") << wrong;
        EXPECT_THAT(enabledButtons(), IsEmpty()) << wrong;
    }
    // The letter is dropped on input, which leaves 96, and the upper end of the range is itself
    // allowed.
    pages.answer("9x6");
    EXPECT_FALSE(isShown("errorMark"));
    EXPECT_THAT(storedAnswers(), ElementsAre("96 inches"));
}

TEST_F(QuestionsTest, APriceIsTakenAtItsValueAndADecimalCommaAsItsPoint) {
    // The default locale belongs to the whole process. The guard takes its copy before the next
    // line changes it and puts it back however the test ends.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    launchOnQuestion(PRICE);
    EXPECT_EQ(textOf("detailLabel"), "Range: 0.99 - 9.99\nIncrement: 0.01");
    // Two decimals are stored whatever was typed: "5" becomes 5.00, and "09,990" loses its outer
    // zeros and becomes 9.99.
    for (const auto& [typed, label] : {std::pair("5", "5.00"), {"1,75", "1.75"}, {"3.5", "3.50"}, {"09,990", "9.99"}}) {
        pages.answer(typed);
        EXPECT_FALSE(isShown("errorMark")) << typed;
        EXPECT_THAT(enabledButtons(), ElementsAre("Next")) << typed;
        EXPECT_THAT(storedAnswers(), ElementsAre(label));
    }
    // 0,5 is below 0.99, 1,755 does not fit the increment of 0.01, and two commas make no number.
    for (const char* wrong : {"0,5", "1,755", "1,2,3"}) {
        pages.answer(wrong);
        EXPECT_EQ(textOf("errorMark"), "Not a valid option") << wrong;
    }
}

TEST_F(QuestionsTest, DigitsCountOnlyAtTheirFullLengthUnlessThereIsNone) {
    launchOnQuestion(FOUR_DIGITS);
    // The letter and the point are ignored, leaving 123, one digit short. Of the next two keys the
    // 4 completes the number and the 5 no longer fits.
    typeKeys("1a2.3");
    EXPECT_THAT(enabledButtons(), IsEmpty());
    typeKeys("45");
    EXPECT_THAT(storedAnswers(), ElementsAre("1234"));

    // A length of 0 means no limit. The steps forward and back present the question again, so that
    // the control takes over the new value.
    planograms().currentQuestion()->maxChars = 0;
    tap("nextButton");
    tap("backButton");
    pages.answer("1234567");
    EXPECT_THAT(enabledButtons(), ElementsAre("Next"));
    EXPECT_THAT(storedAnswers(), ElementsAre("1234567"));
}

TEST_F(QuestionsTest, EnterMovesOnFromAnAnswerOnceTheKeyboardHasGone) {
    launchOnQuestion(WHO_ORDERS);
    pages.answer("x");
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_TRUE(asks("Who will order")) << "An empty text is no reason to move on";

    pages.answer("Dana");
    device.keyboard.setVisible(true);
    tap("hideKeyboardButton");
    // Hiding the keyboard with its button must not move on, although the answer is complete. Only
    // the Return key does both.
    EXPECT_TRUE(asks("Who will order"));
    tap("textInput");
    device.keyboard.setVisible(true);
    press(Qt::Key_Return);
    EXPECT_FALSE(device.keyboard.visible);
    EXPECT_TRUE(asks("How many facings"));

    // With real keys, and no tap in between.
    typeKeys("25");
    // Enter and Return are different keys in Qt, and both have to move on. The digits arrived
    // without a tap, so the input of the new question already had the focus.
    press(Qt::Key_Enter);
    EXPECT_TRUE(asks("How wide"));
    EXPECT_THAT(storedAnswers(), ElementsAre("Dana", "25"));
}

TEST_F(QuestionsTest, AControlServesLaterQuestionsAndScreensWithNothingLeftOfItsLastUse) {
    launchOnQuestion(PRICE);
    // A QPointer becomes null when its item is deleted, so the comparisons below show that the
    // very same control is used again.
    const QPointer<QQuickItem> input = item("textInput");
    pages.answerAll({"3.49"});
    EXPECT_EQ(item("textInput"), input);
    EXPECT_EQ(textOf("textInput"), "");
    EXPECT_FALSE(isShown("detailLabel"));

    tap("homeButton");
    pages.openQuestions();
    tap("backButton");
    EXPECT_EQ(item("textInput"), input);
    // Six characters with a point would not fit the question for four digits, which used this
    // control in between. Its length and digit rules must be gone.
    pages.answer("3.4999");
    EXPECT_EQ(textOf("textInput"), "3.4999");
}

TEST_F(QuestionsTest, AnAnswerThatCannotBeStoredStaysOnTheScreenAndHoldsTheWalk) {
    launchOnQuestion(REMARKS);
    pages.answer("Two");
    {
        // Writes to the answers table fail until the end of this block, so the retry after it
        // finds the database working again.
        const auto fault = DatabaseFault::writesTo(database(), "answers");
        typeKeys(" gaps");
        press(Qt::Key_Return);
        EXPECT_EQ(textOf("errorLabel"), "The answer could not be stored on this device.");
        EXPECT_EQ(textOf("textArea"), "Two gaps");
        // "Two" had been stored and allowed Next. The longer text is not stored, so the walk has
        // to stop until it is.
        EXPECT_THAT(enabledButtons(), IsEmpty());
    }
    tap("retryButton");
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_THAT(enabledButtons(), ElementsAre("Next"));
    EXPECT_THAT(storedAnswers(), ElementsAre("Two gaps"));
}

TEST_F(QuestionsTest, APhotoIsTurnedReducedAndStoredAsTheAnswer) {
    launchOnQuestion(PHOTO);
    state().setLocation(40.5, -75.25);
    addToCameraRoll("aisle.jpg", markedPicture({2000, 1500}));
    tap("cameraRollButton");
    pickFromCameraRoll("aisle.jpg");
    tap("rotateRightButton");
    interrupt();
    EXPECT_THAT(enabledButtons(), IsEmpty());
    acceptPicture();

    // The answer is the path of the only image, and the image list of the planogram names the same
    // file.
    ASSERT_EQ(storedAnswers(), planograms().images());
    const QString path = storedAnswers().value(0);
    // The location set above is part of the name, followed by the question id.
    EXPECT_EQ(QFileInfo(path).fileName(), "0_40.5_-75.25_questionId=210.jpg");
    // Turned, the picture measures 1500 by 2000. Reduced to 1024 on its longer side, a factor of
    // 0.512, it becomes 768 by 1024.
    EXPECT_EQ(QImage(path).size(), QSize(768, 1024));
    // This point lies near the top right corner, where a turn to the right carries what was at the
    // top left.
    EXPECT_TRUE(hasColor(QImage(path), {700, 50}, Qt::red));
    EXPECT_FALSE(isShown("acceptButton"));

    tap("nextButton");
    tap("backButton");
    item("acceptButton");
    EXPECT_EQ(shownPicture().size(), QSize(768, 1024));

    QFile::remove(path);
    tap("nextButton");
    tap("backButton");
    // A file that has disappeared gives an empty picture and no error message.
    EXPECT_TRUE(shownPicture().isNull());
    EXPECT_FALSE(isShown("errorLabel"));
}

TEST_F(QuestionsTest, APhotoThatCannotBeStoredStaysPendingAndLeavesNoFile) {
    device.camera.supported = false;
    const QString path = addToCameraRoll("damage.jpg", markedPicture({3000, 1500}));
    // Switched off only after the picture was added, since its path is picked as an ordinary file
    // below.
    device.cameraRoll.supported = false;
    launchOnQuestion(CLOSE_UP);
    EXPECT_FALSE(isShown("cameraButton"));
    tap("pullDesktopImageButton");
    pickFile(path);
    {
        const auto fault = DatabaseFault::writesTo(database(), "answers");
        acceptPicture();
        EXPECT_TRUE(textOf("errorLabel").contains("could not be stored"));
        // The picture file must not outlast the answer that could not be stored for it.
        EXPECT_THAT(planograms().getImages(), IsEmpty());
        EXPECT_THAT(enabledButtons(), IsEmpty());
    }
    // Accepted again without picking the file a second time: the picture was still pending after
    // the failure.
    acceptPicture();
    EXPECT_FALSE(isShown("errorLabel"));
    EXPECT_THAT(enabledButtons(), ElementsAre("Next"));
    // This question allows a larger picture than the other one: 3000 by 1500 is reduced to 2560 on
    // its longer side, which gives 1280 for the other.
    EXPECT_EQ(QImage(storedAnswers().value(0)).size(), QSize(2560, 1280));
}
