/*
 * Checks the path of a picture from file to finished photo: loading and reducing, turning upright,
 * stamping with store and time, and encoding as JPEG. The fixture supplies a temporary folder, a
 * clock that the tests set, and stampOn, which finds the stamp by its pixels. Sizes and colors are
 * compared rather than bytes, as JPEG does not keep pixels exactly.
 */
#include "utils/SaveImageUtil.h"

#include "support/FakeClock.h"
#include "support/Pictures.h"
#include "support/Testing.h"
#include "utils/FileUtil.h"

#include <QTemporaryDir>
#include <QThreadPool>

namespace {

class SaveImageUtilTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& content) {
        EXPECT_TRUE(FileUtil::writeFile(folder.filePath(name), content));
        return folder.filePath(name);
    }

    /// Where stamping changes a black picture.
    QRect stampOn(QImage picture, const QString& storeName = {}) {
        // On an all black picture, each pixel that is no longer black must come from the stamp, so
        // the union of those pixels is its box.
        picture.fill(Qt::black);
        SaveImageUtil::addTimestampToBitmapData(picture, clock, storeName);
        QRect changed;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) != Qt::black)
                    changed |= QRect(x, y, 1, 1);
            }
        }
        return changed;
    }

    FailOnWarnings failOnWarnings;
    FakeClock clock;
    QTemporaryDir folder;
};

} // namespace

TEST_F(SaveImageUtilTest, LoadingAndReducingCutTheLongerSideToTheLimitAndNeverEnlarge) {
    // The shorter side follows in proportion: 1500 * 1024 / 2000 = 768, and 480 * 350 / 640 =
    // 262.5 becomes 262. For 3000 by 2 the result would be 0.23, which is held at 1, since a
    // picture without height would be null.
    const struct {
        QSize size;
        int limit;
        QSize reduced;
    } cases[] = {{{1500, 2000}, 1024, {768, 1024}},
                 {{640, 480}, 350, {350, 262}},
                 {{1000, 800}, 1024, {1000, 800}},
                 {{3000, 2}, 350, {350, 1}}};
    for (const auto& each : cases) {
        const QImage picture = markedPicture(each.size);
        EXPECT_EQ(SaveImageUtil::createResizedImage(picture, each.limit).size(), each.reduced);
        // The name is misleading on purpose: the content decides.
        const QString path = write("photo.png", SaveImageUtil::encode(picture));
        EXPECT_EQ(SaveImageUtil::load(path, each.limit).picture.size(), each.reduced);
    }
}

TEST_F(SaveImageUtilTest, APictureComesUprightAsTheCameraWasHeldAndTurnsByQuarters) {
    const QByteArray turnClockwise = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008"
                                                         "0001 0112 0003 00000001 00060000 00000000");
    // The orientation goes in behind the two bytes that open every JPEG, ahead of the picture's
    // other segments.
    const QByteArray jpeg = SaveImageUtil::encode(markedPicture({800, 400})).insert(2, turnClockwise);

    const QImage upright = SaveImageUtil::load(write("held.jpg", jpeg), 200).picture;
    // The 800 by 400 picture stands upright as 400 by 800, and the limit of 200 halves that twice.
    // Its red corner is now at the top right. A turn to the left brings it to the top left, a turn
    // to the right to the bottom right.
    EXPECT_EQ(upright.size(), QSize(100, 200));
    EXPECT_TRUE(hasColor(upright, {90, 10}, Qt::red));
    EXPECT_TRUE(hasColor(SaveImageUtil::turned(upright, SaveImageUtil::Turn::Left), {10, 10}, Qt::red));
    EXPECT_TRUE(hasColor(SaveImageUtil::turned(upright, SaveImageUtil::Turn::Right), {190, 90}, Qt::red));
}

TEST_F(SaveImageUtilTest, WhatCannotBeLoadedSaysWhy) {
    // Text and an empty file exist but hold no picture; a missing file and a folder cannot be read
    // as a file at all. The two reasons keep these cases apart.
    const std::pair<QString, const char*> cases[] = {{write("notes.jpg", "Aisle 7, top shelf"), "not a picture"},
                                                     {write("empty.jpg", ""), "not a picture"},
                                                     {folder.filePath("gone.jpg"), "not available"},
                                                     {folder.path(), "not available"}};
    for (const auto& [path, reason] : cases) {
        const LoadedPicture loaded = SaveImageUtil::load(path, 1024);
        EXPECT_TRUE(loaded.picture.isNull());
        EXPECT_THAT(loaded.error.toStdString(), testing::HasSubstr(reason));
    }
}

TEST_F(SaveImageUtilTest, TheStampHoldsStoreAndTimeFivePixelsFromTheCornerOfAnyPicture) {
    clock.setNow({QDate(2031, 1, 9), QTime(0, 1)});
    EXPECT_EQ(SaveImageUtil::timestampText(clock), "20310109 00:01");
    EXPECT_EQ(SaveImageUtil::timestampText(clock, "Northside"), "Northside\n20310109 00:01");

    const QImage plain(500, 100, QImage::Format_RGB32);
    const QRect box = stampOn(plain);
    // The last pixel of a 500 by 100 picture is (499, 99), so five free pixels on each side put
    // the corner at (494, 94).
    EXPECT_EQ(box.bottomRight(), QPoint(494, 94));
    // A store name adds a second line, hence the greater height. A very long one does not widen
    // the box beyond 355 pixels here.
    EXPECT_GT(stampOn(plain, "Northside").height(), box.height() * 3 / 2);
    EXPECT_EQ(stampOn(plain, QString(200, 'W')).width(), 355);

    // QPainter cannot draw on an indexed picture, and the pixel ratio and dots per meter would
    // change the size of the text. The stamp must come out in the same box regardless.
    QImage odd(500, 100, QImage::Format_Indexed8);
    odd.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    odd.setDevicePixelRatio(2);
    odd.setDotsPerMeterY(24000);
    EXPECT_EQ(stampOn(odd), box);
}

// However long the portal's name for a store, the stamp lays out one line of it, ended by an ellipsis, in its box.
TEST_F(SaveImageUtilTest, TheStampDrawsOneLineOfAStoreNameOfAnyLength) {
    clock.setNow({QDate(2031, 1, 9), QTime(0, 1)});
    QString megabyte;
    while (megabyte.size() < 1024 * 1024)
        megabyte += "Westfork\nPlaza\t";
    const QString time = "\n20310109 00:01";
    const QChar ellipsis(0x2026);
    // Line breaks and tabs become spaces, while NUL and U+0085 vanish. If nothing of the name
    // remains, its line goes too, which is why mid(1) takes off the leading line break.
    const std::pair<QString, QString> cases[] = {
        {"North\nside\tPlaza", "North side Plaza" + time},
        {QString("North") + QChar(0) + QChar(0x85) + "side", "Northside" + time},
        {QString(" \n") + QChar(0x85), time.mid(1)},
    };
    for (const auto& [name, stamped] : cases)
        EXPECT_EQ(SaveImageUtil::timestampText(clock, name), stamped) << name.toStdString();

    const QString drawn = SaveImageUtil::timestampText(clock, megabyte);
    // The name is shortened in the text itself, before any layout has to deal with a megabyte.
    EXPECT_LT(drawn.size(), 200);
    EXPECT_TRUE(drawn.startsWith("Westfork Plaza Westfork"));
    EXPECT_TRUE(drawn.endsWith(ellipsis + time));
    const QImage plain(500, 100, QImage::Format_RGB32);
    EXPECT_EQ(stampOn(plain, megabyte), stampOn(plain, QString(200, 'W')));
}

TEST_F(SaveImageUtilTest, APhotoIsAReducedStampedJpegThatIsWhiteWhereThePictureWasTransparent) {
    const QImage photo = QImage::fromData(SaveImageUtil::createPhoto(markedPicture({700, 400}), 350, clock), "JPEG");
    EXPECT_EQ(photo.size(), QSize(350, 200));
    // The stamp's corner is at (344, 194) in a picture of 350 by 200, so this pixel lies just
    // inside it and shows the stamp's background.
    EXPECT_TRUE(hasColor(photo, {338, 186}, QColor(204, 204, 255)));

    // JPEG has no transparency, so without a white ground the clear pixels would take on some
    // other color.
    QImage clear(20, 20, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_TRUE(hasColor(QImage::fromData(SaveImageUtil::encode(clear)), {5, 5}, Qt::white));
    EXPECT_TRUE(SaveImageUtil::createPhoto({}, 350, clock).isEmpty());
}

TEST_F(SaveImageUtilTest, AnEncodingInTheBackgroundReportsOnlyToAContextThatIsStillThere) {
    QList<QSize> reported;
    const auto done = [&](const QByteArray& jpeg) { reported << QImage::fromData(jpeg).size(); };
    QObject kept;
    // The temporary context lives until the end of this statement, so it is there for the call and
    // gone right after it.
    SaveImageUtil::encodeInBackground(markedPicture({10, 10}), std::make_unique<QObject>().get(), done);
    // Lets the first encoding finish before the second begins. Had it reported, its 10 by 10 size
    // would be in the list as well.
    QThreadPool::globalInstance()->waitForDone();
    SaveImageUtil::encodeInBackground(markedPicture({20, 20}), &kept, done);

    ASSERT_TRUE(waitUntil([&] { return !reported.isEmpty(); }));
    EXPECT_THAT(reported, ElementsAre(QSize(20, 20)));
}
