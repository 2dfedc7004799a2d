/*
 * Follows one path through decoding, caching, deletion and replacement, each step relying on what
 * the previous one left in the cache.
 */
#include "support/DeviceTest.h"
#include "support/Pictures.h"
#include "views/navigation/ViewEngine.h"

namespace {

class ThumbnailTest : public DeviceTest {
protected:
    /// Builds a new row, as a strip does when it is rebuilt.
    void showRow(const QString& path) {
        // The new row is built before the assignment destroys the old one.
        _row = ViewEngine::of(qmlEngine(navigator()))
                   ->createView(
                       "ComplexIconRenderer",
                       {{"path", path}, {"iconWidth", 100}, {"parent", QVariant::fromValue(window()->contentItem())}});
    }

    QImage shown() { return findAll("iconDisplay").first()->property("image").value<QImage>(); }

    QImage loaded() {
        waitFor("the thumbnail", [&] { return !isShown("iconPlaceholder"); });
        return shown();
    }

private:
    std::unique_ptr<QObject> _row;
};

} // namespace

TEST_F(ThumbnailTest, IsDecodedAtItsSizeCachedAndNeverThatOfADeletedPhoto) {
    launch();
    // Read as a URL, this name would end at the hash and %41 would turn into "A".
    const QString name = "0_lat=1#?%41.jpg";
    const QString path = addToCameraRoll(name, markedPicture({1000, 500}));
    showRow(path);
    EXPECT_TRUE(isShown("iconPlaceholder"));
    EXPECT_EQ(loaded().size(), QSize(100, 50));

    showRow(path);
    // Uses `shown()` without waiting, because a cached thumbnail must be there at once.
    EXPECT_EQ(shown().size(), QSize(100, 50));

    QFile::remove(path);
    showRow(path);
    EXPECT_TRUE(isShown("iconPlaceholder"));

    addToCameraRoll(name, markedPicture({500, 1000}));
    showRow(path);
    // The new photo is upright, so a stale 100 by 50 thumbnail could not pass for it.
    EXPECT_EQ(loaded().size(), QSize(50, 100));
}
