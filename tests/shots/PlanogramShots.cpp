/*
 * Walks the rep's work on a planogram and takes a shot at each state worth seeing: the form menu,
 * questions of several kinds, the photo question and the photo list. Each test starts at a
 * different point through its own launch helper, then answers or taps its way on, so the taps must
 * stay in the order the screens appear. Pictures fed to the camera are painted here.
 */
#include "shots/ShotTest.h"
#include "support/PlanogramScreenTest.h"

#include <QPainter>

namespace {

using PlanogramShots = PlanogramScreenTest<ShotTest>;

/// Shelves of boxes, in colours that start from `hue`.
QImage shelves(int hue) {
    // With four shelves 185 apart, the boards start at 170, 355, 540 and 725, and the last ends at
    // 743 of 768. Twelve boxes 84 apart end at 12 + 11 * 84 + 76 = 1012 of 1024, so nothing is cut
    // off.
    QImage picture(1024, 768, QImage::Format_RGB32);
    picture.fill(QColor("#D9D4CC"));
    QPainter painter(&picture);
    for (int shelf = 0; shelf < 4; ++shelf) {
        const int bottom = 170 + shelf * 185;
        painter.fillRect(0, bottom, 1024, 18, QColor("#6B6B70"));
        for (int box = 0; box < 12; ++box) {
            // Three boxes in a row share a brand, and so a colour and a height. Box 4 on shelf 1
            // is brand 1 + 4 = 5, which is 110 + 2 * 18 = 146 high.
            const int brand = box / 3 + shelf * 4;
            const int height = 110 + brand % 3 * 18;
            painter.fillRect(12 + box * 84, bottom - height, 76, height,
                             QColor::fromHsv((hue + brand * 47) % 360, 150, 210));
            painter.fillRect(24 + box * 84, bottom - height + 20, 52, 26, Qt::white);
        }
    }
    return picture;
}

} // namespace

TEST_F(PlanogramShots, Menu) {
    launchOnMenu("forms");
    shot("Planogram-Forms");
}

TEST_F(PlanogramShots, Questions) {
    launchOnMenu("questions");
    pages.openQuestions();
    pages.answerAll({"Yes"});
    tap("calloutButton");
    shot("Question-Time");
    tapText("6:15");
    tap("nextButton");
    pages.answer("Yes");
    shot("Question-Radio");
    tap("nextButton");
    pages.answerAll({"25"});
    pages.answer("25");
    shot("Question-Number");
}

TEST_F(PlanogramShots, QuestionsWithoutAnswerControls) {
    launchOnMenu("nothing-asked");
    pages.openQuestions();
    pages.answerAll({"Yes"});
    shot("Question-Upload");
    tap("nextButton");
    pages.answer("1");
    shot("Question-Price");
    tap("nextButton");
    tap("nextButton");
    tap("nextButton");
    tap("nextButton");
    shot("Question-NothingAsked-Last");
}

TEST_F(PlanogramShots, PhotoQuestion) {
    launchOnQuestion(210);
    shot("Question-Photo-Empty");
    tap("cameraButton");
    takePicture(shelves(10));
    item("acceptButton");
    shot("Question-Photo");
    tap("acceptButton");
    tap("nextButton");
    pages.answerAll({"As shown"});
    // The named local keeps the fault object until the test ends, so it covers both the answer and
    // the shot.
    const auto fault = DatabaseFault::writesTo(database(), "answers");
    pages.answer("Two shelves are bent.");
    shot("Question-NotStored");
}

TEST_F(PlanogramShots, Photos) {
    launchOnList("steps");
    workTo(Stage::QuestionsDone);
    pages.openPhotos();
    shot("Photos-Empty");
    pages.savePhoto(shelves(0));
    pages.savePhoto(shelves(120));
    tap("thumbnail");
    // Without this wait the shot could show placeholders where the thumbnails belong.
    waitFor("the thumbnails", [this] { return !isShown("iconPlaceholder"); });
    shot("Photos");
    tap("cameraButton");
    takePicture(shelves(200));
    item("saveButton");
    shot("Photos-Pending");
    tap("completeButton");
    shot("Planogram");
    tap("homeButton");
    shot("Planograms");
}
