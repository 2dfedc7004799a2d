#include "models/SelectedFormModel.h"
#include "models/SelectedScheduleModel.h"
#include "support/PlanogramScreenTest.h"
#include "utils/FileUtil.h"
#include "vos/FormVO.h"

namespace {

class PlanogramScreensTest : public PlanogramScreenTest<DeviceTest> {
protected:
    /// Each row as "label: message", in brackets while it is disabled.
    QStringList menu() {
        settle();
        QStringList rows;
        for (const QQuickItem* row : findAll("row")) {
            const QString text =
                readable(row->property("label").toString() + ": " + row->property("message").toString());
            rows << (row->isEnabled() ? text : '(' + text + ')');
        }
        return rows;
    }

    void launchOnPhotos() {
        launchOnList("steps");
        workTo(Stage::QuestionsDone);
        pages.openPhotos();
    }

    QStringList photoNames() {
        QStringList names;
        planograms().getImages();
        for (const QString& path : planograms().plainImages())
            names << QFileInfo(path).fileName();
        return names;
    }

    QStringList storedSummary() { return runSql(database(), "SELECT summary FROM schedules"); }
};

} // namespace

TEST_F(PlanogramScreensTest, TheListTellsHowFarEachPlanogramIsAndOpensNoneThatCannotBeRead) {
    launchOnList("steps");
    workTo(Stage::PhotosTaken);
    tap("homeButton");
    const QString status = planogram->pogStatus;
    EXPECT_THAT(textsOf("messageDisplay"),
                ElementsAre(status + "\nImages: Complete\nQuestions: Complete\nForms: Complete",
                            status + "\nImages: Incomplete\nQuestions: Incomplete\nForms: Complete"));
    {
        const auto fault = DatabaseFault::missingTable(database(), "answers");
        tapText("Counter Unit");
        EXPECT_TRUE(textOf("errorLabel").contains("could not be read"));
    }
    pages.openPlanogram("Counter Unit");
    EXPECT_EQ(planograms().selectedPlanogram(), schedule->details->planograms.last());
    EXPECT_EQ(textOf("avgInstoreMinutesLabel"), "30 mins");
    tap("returnButton");
    EXPECT_THAT(state().viewStack(), ElementsAre("Summary"));
}

TEST_F(PlanogramScreensTest, TheMenuOpensTheFormsThenTheQuestionsThenThePhotos) {
    launchOnMenu("forms");
    EXPECT_EQ(menu().size(), 9);
    EXPECT_THAT(menu(), testing::Contains("Back Room Scan: Status: Incomplete"));
    EXPECT_THAT(menu().last(2), ElementsAre("(Work Order: Status: Incomplete)", "(Pictures: 0/0 Completed)"));
    tapText("Inventory");
    EXPECT_EQ(state().currentView(), "Inventory");
    EXPECT_EQ(get<SelectedFormModel>().selectedForm()->type, "Inventory");

    workTo(Stage::FormsDone);
    EXPECT_THAT(menu(), testing::Contains("(Inventory: Status: Complete)"));
    EXPECT_THAT(menu().last(2), ElementsAre("Work Order: Status: Incomplete", "(Pictures: 0/0 Completed)"));
    workTo(Stage::QuestionsDone);
    EXPECT_THAT(menu().last(2), ElementsAre("Work Order: Status: Incomplete", "Pictures: 0/0 Completed"));
    workTo(Stage::SignedOff);
    EXPECT_THAT(menu().last(2), ElementsAre("(Work Order: Status: Complete)", "Pictures: 0/0 Completed"));
}

TEST_F(PlanogramScreensTest, WithoutQuestionsTheWorkOrderIsTheSignoff) {
    launchOnMenu("no-questions");
    EXPECT_THAT(menu(), ElementsAre("Inventory: Status: Incomplete", "(Work Order: Status: Incomplete)",
                                    "(Pictures: 0/0 Completed)"));
    workTo(Stage::FormsDone);
    tapText("Work Order");
    EXPECT_EQ(state().currentView(), "Signoff");
}

TEST_F(PlanogramScreensTest, EachScreenIsSafeWithNothingSelected) {
    launch();
    for (const auto title :
         {ViewTitles::PLANOGRAMS_LIST_VIEW, ViewTitles::PLANOGRAM_VIEW, ViewTitles::QUESTIONS_AND_ANSWERS_VIEW}) {
        openScreen(title);
        EXPECT_TRUE(isShown("emptyNotice"));
    }
    openScreen(ViewTitles::PHOTOS_VIEW);
    pages.savePhoto(markedPicture({64, 48}));
    EXPECT_TRUE(isShown("errorText"));
    tap("homeButton");
    EXPECT_EQ(currentView(), "QuestionsAndAnswersView");
}

TEST_F(PlanogramScreensTest, PhotosAreSavedAndDeletedWithTheVisitsSummary) {
    launchOnPhotos();
    state().setLocation(40.5, -75.25);
    pages.savePhoto(markedPicture({640, 480}));
    EXPECT_FALSE(isShown("completeButton"));
    const QStringList belowTheMinimum = storedSummary();

    tap("thumbnail");
    EXPECT_TRUE(isShown("discardButton"));
    state().setLocation(41, -75);
    addToCameraRoll("wall.jpg", markedPicture({2000, 1500}));
    tap("cameraRollButton");
    pickFromCameraRoll("wall.jpg");
    tap("rotateLeftButton");
    EXPECT_FALSE(isShown("discardButton")) << "It would delete a photo that is not the one in view";
    interrupt();
    tap("saveButton");

    ASSERT_THAT(photoNames(), ElementsAre("0_40.5_-75.25.jpg", "1_41_-75.jpg"));
    const QImage saved(planograms().plainImages().last());
    EXPECT_EQ(saved.size(), QSize(768, 1024));
    EXPECT_TRUE(hasColor(saved, {50, 950}, Qt::red));
    EXPECT_TRUE(isShown("completeButton"));
    EXPECT_NE(storedSummary(), belowTheMinimum);

    tap("thumbnail");
    tap("discardButton");
    EXPECT_THAT(photoNames(), ElementsAre("0_40.5_-75.25.jpg"));
    EXPECT_FALSE(isShown("completeButton") || isShown("viewport"));
    EXPECT_EQ(storedSummary(), belowTheMinimum);

    pages.savePhoto(markedPicture({640, 480}));
    tap("completeButton");
    EXPECT_THAT(menu(), testing::Contains("Pictures: 2/2 Completed"));
}

TEST_F(PlanogramScreensTest, AFailedWriteChangesNoPhotoAndKeepsThePendingOne) {
    launchOnPhotos();
    pages.savePhoto(markedPicture({64, 48}));
    {
        const auto fault = DatabaseFault::writesTo(database(), "schedules");
        tap("thumbnail");
        tap("discardButton");
        EXPECT_TRUE(textOf("errorText").contains("could not be deleted"));
        pages.savePhoto(markedPicture({64, 48}));
        EXPECT_TRUE(textOf("errorText").contains("could not be stored"));
        EXPECT_EQ(photoNames().size(), 1);
        EXPECT_FALSE(isShown("completeButton"));
    }
    tap("saveButton");
    EXPECT_EQ(photoNames().size(), 2);
    EXPECT_FALSE(isShown("errorText"));

    const auto fault = DatabaseFault::writesTo(database(), "schedules");
    tap("completeButton");
    EXPECT_TRUE(isShown("errorText"));
}

TEST_F(PlanogramScreensTest, AFileThatIsNoPictureLeavesThePendingOneWhichHomeDrops) {
    const QString picture = addToCameraRoll("wall.png", markedPicture({64, 48}));
    const QString notes = device.cameraRoll.pictures.filePath("notes.jpg");
    ASSERT_TRUE(FileUtil::writeFile(notes, "Bring a ladder"));
    device.cameraRoll.supported = false;
    launchOnPhotos();

    tap("pullDesktopImageButton");
    pickFile(picture);
    item("saveButton");
    tap("pullDesktopImageButton");
    pickFile(notes);
    EXPECT_TRUE(textOf("errorText").contains("not a picture"));
    EXPECT_TRUE(isShown("saveButton"));

    tap("homeButton");
    pages.openPhotos();
    EXPECT_FALSE(isShown("saveButton"));
}
