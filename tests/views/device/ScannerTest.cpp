/*
 * Shows drawn barcodes to a simulated camera and checks which codes are reported, when the scan
 * closes and how it follows the answer to the permission request. `start()` ties a scan to `owner`
 * and collects reports in `codes`. Reading happens on the global thread pool, so a test that shows
 * frames directly calls `drain()` before it looks at `codes`.
 */
#include "support/DeviceTest.h"
#include "support/Pictures.h"
#include "utils/VibratorUtil.h"
#include "views/device/ScannerUtil.h"

#include <QThreadPool>

namespace {

class ScannerTest : public DeviceTest {
protected:
    void SetUp() override { launch(); }

    void start(const ScanOptions& options) {
        get<ScannerUtil>().startScanner(options, owner.get(), [this](const QString& code) { codes << code; });
    }

    /// Lets every frame that the decoder holds be read and reported.
    void drain() {
        // Waiting finishes the pool's work and processing events delivers its outcome to this
        // thread. That delivery can start work on a frame still held, which the second round
        // completes.
        for (int frame = 0; frame < 2; ++frame) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    // Held by pointer so that a test can destroy it in the middle of a scan.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QStringList codes;
};

} // namespace

TEST_F(ScannerTest, AContinuousScanReadsEachListedKindEitherWayUpUntilTheRepIsDone) {
    start(ScannerUtil::createOptions());
    EXPECT_TRUE(showsText("Scan Barcode"));
    const std::pair<const char*, QString> cases[] = {{"Code128", "Shelf-0042"}, {"EAN-13", "4006381333931"},
                                                     {"EAN-8", "96385074"},     {"ITF", "15400141288763"},
                                                     {"UPC-A", "036000291452"}, {"UPC-E", "04252614"}};
    for (const auto& [format, code] : cases) {
        // This kind is not among the listed ones, so it must add nothing to the two reports
        // expected below.
        device.camera.show(barcodePicture("NOT LISTED", "Code39"));
        scan(barcodePicture(code, format));
        scan(barcodePicture(code, format).transformed(QTransform().rotate(90)));
        // Emptying `codes` each round gives every kind an exact count: one report upright and one
        // turned by 90 degrees. UPC-A must keep its 12 digits and not gain the leading zero of its
        // EAN-13 form.
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(code, code));
    }

    tapText("Done");
    EXPECT_FALSE(isShown("viewfinder"));
    EXPECT_FALSE(device.camera.running);

    // Default options do accept the kind that was ignored above.
    start({});
    scan(barcodePicture("NOT LISTED", "Code39"));
    EXPECT_THAT(codes, ElementsAre("NOT LISTED"));
}

TEST_F(ScannerTest, NothingIsReportedAfterASingleResultOrOnceTheOwnerHasGone) {
    start(ScannerUtil::createOptions(true));
    device.camera.show(barcodePicture("FIRST"));
    // Shown before the first code has been reported, so closing after one result must also drop a
    // frame that is already waiting.
    device.camera.show(barcodePicture("SECOND"));
    drain();
    EXPECT_THAT(codes, ElementsAre("FIRST"));
    EXPECT_FALSE(isShown("viewfinder"));

    start(ScannerUtil::createOptions());
    device.camera.show(barcodePicture("LATE"));
    // The owner goes while the frame is still unreported. `codes` is not cleared, so "FIRST" alone
    // proves that "LATE" was dropped.
    owner.reset();
    drain();
    EXPECT_THAT(codes, ElementsAre("FIRST"));
    EXPECT_FALSE(device.camera.running);
}

TEST_F(ScannerTest, AScanWaitsForAccessAndARefusalIsToasted) {
    using enum Permissions::Status;
    device.permissions.current = NotDetermined;
    start(ScannerUtil::createOptions());
    // Stopping while the question is open must cancel the scan, or the later grant would turn the
    // camera on.
    get<ScannerUtil>().stopScanner();
    device.permissions.answer(Authorised);
    EXPECT_FALSE(device.camera.running);

    device.permissions.current = ShouldExplain;
    start(ScannerUtil::createOptions());
    // Two scans wait for one answer, and the grant opens the later one, recognised by its heading.
    start({.heading = "The latest"});
    EXPECT_FALSE(device.camera.running);
    device.permissions.answer(Authorised);
    EXPECT_TRUE(showsText("The latest"));
    tapText("Cancel");

    device.permissions.current = NotDetermined;
    start(ScannerUtil::createOptions());
    device.permissions.answer(Denied);
    EXPECT_TRUE(showsText("You need to allow access to the application."));
    EXPECT_FALSE(device.camera.running);
}

TEST_F(ScannerTest, ADeviceIsOnlyAskedForWhatItHas) {
    get<VibratorUtil>().vibrate(VibratorUtil::SHORT);
    device.camera.supported = device.vibrator.supported = false;
    get<VibratorUtil>().vibrate(VibratorUtil::LONG);
    start(ScannerUtil::createOptions());
    // The single entry comes from the first call; the second, made without a vibrator, never
    // reaches the device.
    EXPECT_THAT(device.vibrator.vibrations, ElementsAre(400ms));
    EXPECT_FALSE(isShown("viewfinder"));
}
