/*
 * Checks opening a document in another app, saving a copy to a chosen folder, and grabbing the
 * window while the camera view is open. `SetUp()` writes `guide` anew for each test, under a name
 * with a space, a hash and a percent sign.
 */
#include "platform/ShareService.h"
#include "support/DeviceTest.h"
#include "support/Pictures.h"
#include "utils/FileUtil.h"
#include "views/device/AppWindow.h"
#include "views/device/ScannerUtil.h"

namespace {

class SharingTest : public DeviceTest {
protected:
    void SetUp() override {
        launch();
        ASSERT_TRUE(FileUtil::writeFile(guide.path, "New guide"));
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        // An unreadable file gives empty bytes, so a missing copy fails the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const SharedFile guide{documentsPath("training/Guide #2 100%.pdf")};
};

} // namespace

TEST_F(SharingTest, ADocumentGoesToTheOpenerAndTheRepIsToldWhenItCannot) {
    get<ShareService>().open({documentsPath("missing.pdf")});
    EXPECT_TRUE(showsText("not on the device"));

    device.links.works = false;
    get<ShareService>().open(guide);
    // One entry shows that the missing document above never reached the opener.
    ASSERT_EQ(device.links.opened.size(), 1);
    // Space, hash and percent become %20, %23 and %25; a bare hash would cut the path off as a
    // fragment.
    EXPECT_TRUE(device.links.opened.first().toEncoded().endsWith("/training/Guide%20%232%20100%25.pdf"));
    EXPECT_TRUE(showsText("No app on this device can open this file."));
}

TEST_F(SharingTest, SharingSavesACopyWhereTheRepChoosesAndReplacesNothing) {
    ASSERT_TRUE(FileUtil::writeFile(documentsPath("stick/Guide #2 100%.pdf"), "Old guide"));
    get<ShareService>().share(guide);
    pickFolder(documentsPath("stick"));
    EXPECT_TRUE(showsText("Saved as"));
    EXPECT_EQ(read(documentsPath("stick/Guide #2 100%.pdf")), "Old guide");
    EXPECT_EQ(read(documentsPath("stick/Guide #2 100% (2).pdf")), "New guide");

    get<ShareService>().share(guide);
    // The source vanishes between the request and the choice of folder, so the copy fails only
    // once the folder is picked.
    QFile::remove(guide.path);
    pickFolder(documentsPath("stick"));
    EXPECT_TRUE(showsText("The copy could not be saved"));
}

TEST_F(SharingTest, APictureOfTheWindowHoldsAllThatItShows) {
    get<ScannerUtil>().startScanner(ScannerUtil::createOptions(), window(), {});
    const QQuickItem* viewfinder = item("viewfinder");
    const QImage picture = get<AppWindow>().grab();
    EXPECT_EQ(picture.size(), windowSize);
    // The grab covers the whole window, so the point inside the viewfinder is mapped to scene
    // coordinates first.
    EXPECT_TRUE(hasColor(picture, viewfinder->mapToScene({20, viewfinder->height() / 2}).toPoint(), QColor(0xC22026)));
}
