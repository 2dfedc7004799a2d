#include "FormScreenTest.h"
#include "platform/Dialogs.h"

#include <QSignalSpy>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The demo form's bounds are 7 and 14.
class ScanFormTest : public FormScreenTest {
protected:
    void SetUp() override { launchOn(FormVO::SCAN_SCREEN_LABEL); }

    QStringList stored() { return sql("SELECT scan FROM scans ORDER BY id"); }
    void pass(std::chrono::milliseconds time) {
        device.clock.advance(time);
        settle();
    }
};

TEST_F(ScanFormTest, CodesBetweenTheBoundsAreStoredAndListedNewestFirst) {
    EXPECT_TRUE(showsText("Back Room Scan"));
    EXPECT_TRUE(textOf("scanCountText").startsWith("Scan every case"));
    EXPECT_TRUE(isShown("skipButton"));
    EXPECT_FALSE(isShown("acceptButton"));

    forms.typeScans({"1234567", "12345678", "", "1234567890123", "12345678901234"});
    EXPECT_EQ(textOf("scannerInput"), "");
    EXPECT_TRUE(isEnabled("acceptButton"));

    forms.jumpToForm(FormVO::SCAN_SCREEN_LABEL);
    forms.formOf(FormVO::SCAN_SCREEN_LABEL)->maxLength = 0;
    forms.typeScans({"12345678", "12345678901234567890"});
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("12345678901234567890", "12345678", "12345678", "1234567890123"));
    EXPECT_EQ(textOf("scanCountText"), "4 Scanned");
}

TEST_F(ScanFormTest, AScannerTypingAtFullSpeedLosesNothing) {
    QStringList codes;
    for (int n = 1; n <= 1000; ++n)
        codes << portal::generatedUpc(n);

    forms.typeScans(codes.first(500));
    item("cameraButton")->forceActiveFocus();
    forms.typeScans(codes.sliced(500));
    pass(3s);

    EXPECT_EQ(stored(), codes);
    EXPECT_EQ(textOf("labelDisplay"), codes.last());
    EXPECT_LT(findAll("row").size(), 40);
    EXPECT_TRUE(item("scannerInput")->hasActiveFocus());
}

TEST_F(ScanFormTest, ACodeWithoutEnterEndsWhenTheTypingPauses) {
    tap("scannerButton");
    typeKeys("1111");
    pass(249ms);
    typeKeys("2222");
    // A busy app sees the timer before the keys that were typed in time.
    device.clock.advance(250ms);
    typeKeys("3333");
    pass(249ms);
    EXPECT_THAT(stored(), IsEmpty());

    forms.scanWithCamera({"CAMERA-1"});
    pass(1ms);
    EXPECT_THAT(stored(), ElementsAre("CAMERA-1", "111122223333"));

    tap("scannerButton");
    typeKeys("44444444");
    pass(3s);
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(ScanFormTest, TheCameraCountsAHeldCodeOnceAndSignalsEveryNewReadEvenOneTooShortToStore) {
    const QSignalSpy toasts(&get<Dialogs>(), &Dialogs::toastRequested);
    tap("barcodeButton");
    for (int frame = 0; frame < 4; ++frame) {
        pass(600ms);
        scan(barcodePicture("CASE-AAA"));
    }
    EXPECT_EQ(textOf("toast"), "CASE-AAA Scanned");
    pass(1000ms);
    for (const char* code : {"CASE-AAA", "CASE-BBB", "CASE-AAA", "SHORT"})
        scan(barcodePicture(code));

    EXPECT_THAT(stored(), ElementsAre("CASE-AAA", "CASE-AAA", "CASE-BBB", "CASE-AAA"));
    EXPECT_EQ(textOf("toast"), "SHORT Scanned");
    EXPECT_EQ(toasts.size(), 5);
    EXPECT_EQ(device.vibrator.vibrations.size(), 5);

    openScreen(ViewTitles::CONFIRM_FORM_VIEW);
    EXPECT_FALSE(device.camera.running);
}

TEST_F(ScanFormTest, AScanThatCannotBeStoredIsReportedUntilItIsScannedAgain) {
    {
        const auto fault = failWritesTo("scans");
        forms.scanWithCamera({"CASE-AAA"});
        EXPECT_EQ(textOf("toast"), "CASE-AAA could not be stored on this device. Please scan it again.");
        forms.typeScans({"22222222"});
    }
    EXPECT_THAT(device.vibrator.vibrations, IsEmpty());
    EXPECT_FALSE(isShown("row") || isShown("acceptButton"));
    EXPECT_TRUE(textOf("scanErrorLabel").startsWith("CASE-AAA and 1 more could not be stored"));

    forms.typeScans({"CASE-AAA", "33333333"});
    EXPECT_TRUE(textOf("scanErrorLabel").startsWith("22222222 could not be stored"));
    forms.typeScans({"22222222"});
    EXPECT_FALSE(isShown("scanErrorLabel"));
}

TEST_F(ScanFormTest, PhotosAreStoredSmallAndOnlyTheCamerasGoToTheRoll) {
    const QDir roll(device.cameraRoll.folder());
    forms.takeScanFormPhoto(markedPicture({1400, 700}));
    EXPECT_EQ(textOf("errorLabel"), "Image captured.");
    ASSERT_EQ(roll.entryList(QDir::Files).size(), 1);

    device.camera.supported = false;
    tap("cameraButton");
    EXPECT_FALSE(isShown("errorLabel"));
    pickFile(roll.entryInfoList(QDir::Files)[0].filePath());
    EXPECT_EQ(textOf("errorLabel"), "Image captured.");

    EXPECT_EQ(roll.entryList(QDir::Files).size(), 1);
    ASSERT_EQ(photos().size(), 2);
    for (const QString& path : photos()) {
        EXPECT_TRUE(PhotoFileName::parse(path).scanForm);
        EXPECT_EQ(QImage(path).size(), QSize(350, 175));
    }
}

TEST_F(ScanFormTest, APhotoThatCannotBeStoredIsKeptAndOneThatCannotBeLoadedIsReported) {
    {
        const auto blocked = blockPhotoFolder();
        forms.takeScanFormPhoto(markedPicture({400, 300}));
        EXPECT_EQ(textOf("errorLabel"), "The photo could not be stored on this device.");
    }
    forms.jumpToForm(FormVO::SCAN_SCREEN_LABEL);
    tap("retryButton");
    EXPECT_EQ(textOf("errorLabel"), "Image captured.");
    EXPECT_FALSE(isShown("retryButton"));

    device.camera.supported = false;
    const QString broken = device.cameraRoll.pictures.filePath("broken.jpg");
    ASSERT_TRUE(FileUtil::writeFile(broken, "no picture"));
    tap("cameraButton");
    pickFile(broken);
    EXPECT_TRUE(textOf("errorLabel").startsWith("Image not loaded."));
    EXPECT_EQ(photos().size(), 1);
}
