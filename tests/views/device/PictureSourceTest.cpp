/*
 * Requests pictures by camera, camera roll and file on a simulated device, and checks the size,
 * the error or the absence of what comes back. Each request carries an owner object and the `keep`
 * handler, which queues deliveries in `results`. `result()` waits for the head of that queue and
 * removes it, so a test has to take each delivery before it can judge the next one.
 */
#include "views/device/PictureSource.h"

#include "support/DeviceTest.h"
#include "support/Pictures.h"
#include "utils/FileUtil.h"

namespace {

class PictureSourceTest : public DeviceTest {
protected:
    void SetUp() override { launch(); }

    PictureSource& source() { return get<PictureSource>(); }
    QStringList roll() const { return QDir(device.cameraRoll.folder()).entryList(QDir::Files); }

    LoadedPicture result() {
        waitFor("the picture", [&] { return !results.isEmpty(); });
        return results.takeFirst();
    }

    QObject owner;
    QList<LoadedPicture> results;
    const PictureSource::Handler keep = [this](const LoadedPicture& loaded) { results << loaded; };
};

} // namespace

TEST_F(PictureSourceTest, TheCameraShowsItsViewAndGivesAPictureWhoseOriginalGoesToTheCameraRoll) {
    source().fromCamera(400, &owner, keep);
    // The shutter stays disabled until the camera has delivered a frame.
    EXPECT_FALSE(isEnabled("shutterButton"));
    device.camera.show(markedPicture({800, 600}));
    EXPECT_TRUE(hasColor(window()->grabWindow(), {300, 450}, Qt::blue));

    // A failed shot leaves the viewfinder open, so the second tap completes the same request
    // without a new call to `fromCamera`.
    device.camera.works = false;
    tap("shutterButton");
    EXPECT_TRUE(showsText("The picture could not be taken"));
    device.camera.works = true;
    tap("shutterButton");
    // The limit of 400 applies to the longer side: 800 by 600 becomes 400 by 300.
    EXPECT_EQ(result().picture.size(), QSize(400, 300));
    EXPECT_FALSE(isShown("viewfinder"));
    EXPECT_FALSE(device.camera.running);

    for (const auto original : {PictureSource::Original::AddToCameraRoll, PictureSource::Original::Discard}) {
        source().fromCamera(400, &owner, keep, original);
        takePicture(markedPicture({60, 80}));
        // A picture already within the limit is not enlarged.
        EXPECT_EQ(result().picture.size(), QSize(60, 80));
    }
    // Three shots leave two files, because the one with `Discard` adds none. Both files carry the
    // same time, so the later one gets " (2)", and it sorts first because a space precedes a dot.
    // `roll().last()` is therefore the first shot, kept at its full 800 by 600 although the caller
    // received 400 by 300.
    ASSERT_THAT(roll(), ElementsAre("Dravlin_20310304_093004 (2).jpg", "Dravlin_20310304_093004.jpg"));
    EXPECT_EQ(QImage(device.cameraRoll.pictures.filePath(roll().last())).size(), QSize(800, 600));
}

TEST_F(PictureSourceTest, ARequestEndsWithoutAPictureWhenTheRepClosesItOrItsOwnerGoes) {
    auto leaving = std::make_unique<QObject>();
    // Destroying the owner has to be the last ending, since the earlier rounds still pass
    // `leaving.get()` as a live owner.
    const std::function<void()> endings[] = {[&] { tap("closeOverlayButton"); }, [&] { press(Qt::Key_Escape); },
                                             [&] { source().cancel(); }, [&] { leaving.reset(); }};
    for (const auto& end : endings) {
        source().fromCamera(400, leaving.get(), keep);
        item("viewfinder");
        end();
        EXPECT_FALSE(isShown("viewfinder"));
        EXPECT_FALSE(device.camera.running);
    }

    // The second request supersedes the first before anything is delivered. The widths of 10 and
    // 20 tell them apart, and `result()` would return 10 if the first one still arrived.
    source().fromFile(addToCameraRoll("replaced.png", markedPicture({10, 10})), 400, &owner, keep);
    source().fromFile(addToCameraRoll("wanted.png", markedPicture({20, 20})), 400, &owner, keep);
    EXPECT_EQ(result().picture.width(), 20);

    source().fromCamera(400, &owner, keep);
    stopApp();
    EXPECT_FALSE(device.camera.running);
    // The queue is checked only here, so it also catches a late delivery from the ended camera
    // requests or the replaced file.
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(PictureSourceTest, TheCameraRollAsksForAccessAndListsThePicturesFolderNewestFirst) {
    device.camera.supported = false;
    // The old date makes the order certain, as two files written moments apart could share a time.
    // The subfolder, the capital suffix and the characters that are special in a URL must all
    // survive listing and loading.
    QFile older(addToCameraRoll("Trip/Shelf #2 100%.JPG", markedPicture({900, 600})));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite) &&
                older.setFileTime(QDateTime({2020, 1, 1}, {9, 0}), QFile::FileModificationTime));
    addToCameraRoll("endcap.png", markedPicture({50, 50}));
    ASSERT_TRUE(FileUtil::writeFile(device.cameraRoll.pictures.filePath("notes.txt"), "Aisle 7"));

    device.permissions.current = Permissions::Status::NotDetermined;
    source().fromCameraRoll(300, &owner, keep);
    // This answer ends the request with an alert and no list, so the pictures have to be asked for
    // again below.
    device.permissions.answer(Permissions::Status::ShouldExplain);
    EXPECT_TRUE(showsText("You need to allow access to retrieve camera roll images."));
    tapText("OK");
    EXPECT_FALSE(showsText("Alert"));

    source().fromCameraRoll(300, &owner, keep);
    device.permissions.answer(Permissions::Status::Authorised);
    EXPECT_EQ(textOf("cameraRollPicture"), "endcap.png");
    // Two entries means that the subfolder was searched and `notes.txt` was left out.
    EXPECT_EQ(item("cameraRoll")->property("count"), 2);
    waitFor("the thumbnails", [&] { return !isShown("iconPlaceholder"); });
    pickFromCameraRoll("Shelf #2 100%.JPG");
    EXPECT_EQ(result().picture.size(), QSize(300, 200));
}

TEST_F(PictureSourceTest, TheFilePickerGivesThePictureOrSaysThatTheFileIsNone) {
    addToCameraRoll("Trip #1/Shelf 2.PNG", markedPicture({900, 600}));
    // The suffix claims a picture but the content is text, so the error can only come from trying
    // to decode it.
    const QString text = documentsPath("notes.jpg");
    ASSERT_TRUE(FileUtil::writeFile(text, "Aisle 7"));

    source().fromFilePicker(300, &owner, keep);
    tapText("Trip #1");
    tap("parentFolderButton");
    EXPECT_EQ(textOf("folderLabel"), device.cameraRoll.folder());
    tapText("Trip #1");
    tapText("Shelf 2.PNG");
    EXPECT_EQ(result().picture.size(), QSize(300, 200));

    source().fromFilePicker(300, &owner, keep);
    pickFile(text);
    EXPECT_TRUE(result().error.contains("not a picture"));
}
