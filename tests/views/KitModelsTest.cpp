/*
 * Tests the models and helpers behind the app's own controls: row lists, choices, images by
 * density, callout placement, document links and screen units. The two list tests replace one set
 * of letters with another and compare the signals sent on the way with a short notation, in which
 * "+" stands for inserted, "-" for removed and "~" for changed rows. The others mostly run through
 * small tables of input and result.
 */
#include "support/FakeDevice.h"
#include "support/Testing.h"
#include "views/components/ChoiceModel.h"
#include "views/components/ExternalLinks.h"
#include "views/components/ViewUtils.h"
#include "views/renderers/LazyRowList.h"
#include "views/renderers/RowList.h"
#include "views/skins/DeviceScreen.h"
#include "views/skins/ImagesUtil.h"

#include <QAbstractItemModelTester>

#include <climits>

namespace {

/// Writes down the rows that the list says it inserts, as "+first-last", and removes, as "-first-last".
void noteInsertionsAndRemovals(RowModel& list, QStringList& reported) {
    // Builds one listener per pattern. The string list is captured by reference, so it must still
    // exist whenever the list sends a signal.
    const auto note = [&reported](const char* pattern) {
        return [&reported, pattern](const QModelIndex&, int first, int last) {
            reported << QString(pattern).arg(first).arg(last);
        };
    };
    QObject::connect(&list, &RowModel::rowsInserted, note("+%1-%2"));
    QObject::connect(&list, &RowModel::rowsRemoved, note("-%1-%2"));
}

} // namespace

TEST(RowListTest, ReportsOnlyTheRowsThatDiffer) {
    // A letter is a row's key, and its case is what the row shows.
    const struct {
        // From "abcd" to "axcy", b gives way to x and d to y, while a and c stay untouched. From
        // "abc" to "cba", rows 0 and 2 change where they are. "aab" shows that a repeated key is
        // allowed.
        QString before, after, reported;
    } cases[] = {
        {"abc", "abc", ""},
        {"abc", "aBc", "~1"},
        {"ad", "abcd", "+1-2"},
        {"abcd", "ad", "-1-2"},
        {"abcd", "axcy", "-1-1 +1-1 -3-3 +3-3"},
        {"abc", "cba", "~0 ~2"},
        {"", "ab", "+0-1"},
        {"aab", "a", "-1-2"},
    };
    const FailOnWarnings failOnWarnings;
    for (const auto& change : cases) {
        // The lower case key makes "b" and "B" the same row with different content, hence a change
        // and not a removal with an insertion.
        RowList<QChar> list(nullptr, [](QChar letter) { return ListRow{.key = letter.toLower(), .label = letter}; });
        // Watches that the signals fit the row counts. It reports a fault as a warning, and
        // failOnWarnings turns that into a failure.
        const QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
        list.setItems({change.before.begin(), change.before.end()});
        QStringList reported;
        // Connected after the first filling, so that just the step from before to after is written
        // down.
        noteInsertionsAndRemovals(list, reported);
        QObject::connect(&list, &RowModel::dataChanged,
                         [&](const QModelIndex& row) { reported << QString("~%1").arg(row.row()); });
        list.select(0);

        list.setItems({change.after.begin(), change.after.end()});
        QString shown;
        for (const ListRow& row : list.rows())
            shown += row.label;
        EXPECT_EQ(shown, change.after);
        EXPECT_EQ(reported.join(' '), change.reported);
        // The selection sticks to the row with key "a" rather than to its position: after "cba" it
        // is at 2. An empty list had nothing to select and stays at -1.
        EXPECT_EQ(list.selectedIndex(), change.before.isEmpty() ? -1 : change.after.indexOf('a'));
    }
}

TEST(LazyRowListTest, ReplacesOnlyTheStretchBetweenTheItemsKeptAtEitherEndAndDescribesOnlyWhatIsShown) {
    const struct {
        // Only equal items at the two ends are kept. From "abcd" to "axcy" that is the a alone, so
        // c is removed and inserted again along with its neighbors. The rows that are then there
        // are all reported as changed, as the list does not look into them; an empty result
        // reports none.
        QString before, after, reported;
    } cases[] = {
        {"abc", "abc", "~0-2"},      {"ad", "abcd", "+1-2 ~0-3"},
        {"abcd", "ad", "-1-2 ~0-1"}, {"abcd", "axcy", "-1-3 +1-3 ~0-3"},
        {"abc", "", "-0-2"},         {"", "ab", "+0-1 ~0-1"},
        {"aab", "ab", "-1-1 ~0-1"},
    };
    const FailOnWarnings failOnWarnings;
    for (const auto& change : cases) {
        int described = 0;
        LazyRowList<QChar> list(nullptr, [&](QChar letter) {
            ++described;
            return ListRow{.label = letter};
        });
        const QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Warning);
        list.setItems({change.before.begin(), change.before.end()});
        QStringList reported;
        noteInsertionsAndRemovals(list, reported);
        QObject::connect(&list, &RowModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
            reported << QString("~%1-%2").arg(first.row()).arg(last.row());
        });

        // Starts the count anew, since the first filling and the tester may have asked for rows
        // already.
        described = 0;
        list.setItems({change.after.begin(), change.after.end()});
        // Replacing the items must not describe a single one. That happens when a row's data is
        // asked for, as in the loop below.
        EXPECT_EQ(described, 0) << qPrintable(change.after);
        QString shown;
        for (int row = 0; row < list.rowCount(); ++row)
            shown += list.data(list.index(row), Qt::UserRole).value<ListRow>().label;
        EXPECT_EQ(shown, change.after);
        EXPECT_EQ(reported.join(' '), change.reported);
    }
}

TEST(ChoiceModelTest, ReachesBothEndsOfTheWidestRangeAndRefusesWhatIsNotOnOffer) {
    ChoiceModel choices(nullptr);
    // This range has 2^32 values, more than an int can count as rows. Centering on a value and
    // picking the row that comes back must still return the same value, even at the ends.
    choices.setRange({INT_MIN, INT_MAX});
    for (const int end : {INT_MAX, INT_MIN}) {
        choices.setCurrent(end);
        choices.pick(choices.centerOnCurrent());
        EXPECT_EQ(choices.current(), end);
    }

    choices.setChoices({{"Manager", "1"}, {"Clerk", "2"}});
    // New choices drop the earlier value. From here on the current value is a position counted
    // from 0, so "Clerk" gives 1 and not its data "2", and an unknown label clears it.
    EXPECT_EQ(choices.current(), std::nullopt);
    choices.setCurrentLabel("Clerk");
    EXPECT_EQ(choices.current(), 1);
    choices.setCurrentLabel("Owner");
    EXPECT_EQ(choices.current(), std::nullopt);

    // A range whose end lies before its start is empty, and picking from it must leave nothing
    // chosen.
    choices.setRange({5, 1});
    choices.pick(choices.centerOnCurrent());
    EXPECT_EQ(choices.rowCount(), 0);
    EXPECT_EQ(choices.current(), std::nullopt);
}

TEST(ImagesUtilTest, PicksRenditionAndEdgeByDensityClass) {
    const struct {
        int dpi;
        QString key;
        int edge;
    } cases[] = {{640, "xLarge", 120}, {480, "xLarge", 100}, {320, "xMedium", 60},
                 {240, "xSmall", 40},  {120, "xSmall", 30},  {200, "xSmall", 30}};
    // 200 is not one of the listed densities and ends up with the small picture and an edge of 30,
    // as 120 does. A misspelled picture name gives an empty address.
    for (const auto& density : cases) {
        EXPECT_EQ(ImagesUtil::getImageByNameAndSize("x", density.dpi).fileName(), density.key);
        EXPECT_EQ(ImagesUtil::getSizeBySize(density.dpi), density.edge);
        EXPECT_TRUE(ImagesUtil::getImageByNameAndSize("hamburgr", density.dpi).isEmpty());
    }
}

TEST(ViewUtilsTest, ACalloutIsCentredOnTheSideWithMoreRoom) {
    // Across, (721 - 300) / 2 = 210.5 is rounded to 211. The first button ends at 380 with more
    // room below, so the callout starts 20 further down, at 400, and reaches the bottom. The
    // second has 500 above it and 420 below, so its callout ends at 480, 20 above the button.
    EXPECT_EQ(ViewUtils::nudgePopup({721, 1000}, {0, 300, 100, 80}, 300, 20), QRectF(211, 400, 300, 600));
    EXPECT_EQ(ViewUtils::nudgePopup({721, 1000}, {0, 500, 100, 80}, 300, 20), QRectF(211, 80, 300, 400));
}

TEST(ExternalLinksTest, ADocumentOpensByItsTypeAndItsNameCannotChangeTheIntent) {
    EXPECT_EQ(ExternalLinks::getMimeTypeByExtension("DOCX"), "application/msword");
    EXPECT_EQ(ExternalLinks::getMimeTypeByExtension(""), "application/*");

    FakeLinkOpener links;
    EXPECT_TRUE(ExternalLinks::openDocument("/docs/a b#Intent;package=x.PDF", links));
    // The "#" and ";" of the file name are encoded. Left bare, "#Intent;package=x" would end the
    // path early and add a field of its own to the intent. The type comes from the last extension,
    // whatever its case.
    EXPECT_EQ(links.opened.value(0).toEncoded(), "intent:///docs/a%20b%23Intent%3Bpackage%3Dx.PDF#Intent;scheme=file;"
                                                 "action=android.intent.action.VIEW;type=application/pdf;end");
}

TEST(DeviceScreenTest, AClassThatIsNotListedTakesTheEntryOfTheNextListedClassBelowIt) {
    FakeSoftKeyboard keyboard;
    // One entry each for 640, 480, 320, 240 and 160, in that order. So 400 takes the 32 of class
    // 320 and 213 the 16 of class 160. Above the highest class the first entry holds, and below
    // the lowest the last.
    const QVariantList pixels{64, 48, 32, 24, 16};
    const struct {
        int dpi;
        qreal pixels;
    } cases[] = {{640, 64}, {480, 48}, {240, 24}, {160, 16}, {120, 16}, {800, 64}, {400, 32}, {213, 16}, {100, 16}};
    for (const auto& density : cases) {
        const DeviceScreen screen(density.dpi, keyboard, nullptr);
        EXPECT_EQ(screen.pick(pixels), screen.units(density.pixels)) << density.dpi;
    }
}
