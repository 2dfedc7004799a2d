/*
 * Exercises the list of a visit's training materials: fetching a document on a tap, opening it on
 * arrival, trying again after a failure and living through a cover by another screen. A download
 * runs in two requests, readDoc and then the download itself, and a test holds or fails one of
 * them to stop the list at that point. Results are read from the stored files and from the links
 * handed to the device, so waitForDownloads has to come before those checks.
 */
#include "SummaryFixture.h"
#include "models/DocumentFetcher.h"
#include "support/WebSteps.h"

#include <QFile>
#include <QTest>

namespace {

class TrainingMaterialsTest : public SummaryFixture {
protected:
    void openList() {
        selectVisit("steps");
        summary.open();
        tap("materialsGroup");
    }

    void waitForDownloads() {
        waitFor("the downloads", [&] { return !get<DocumentFetcher>().current(); });
    }

    QUrl stored(const QString& name) { return QUrl::fromLocalFile(documentsPath("dravlin/training/" + name)); }

    // A file that cannot be opened gives empty bytes, so a missing download shows up as a failed
    // comparison with the portal's copy.
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(TrainingMaterialsTest, ATapDownloadsAndOpensOneDocumentAtATime) {
    openList();
    EXPECT_THAT(textsOf("messageDisplay"), ElementsAre("Print Before Arriving At Store\nTap To Download",
                                                       "Tap To Download", "Tap To Download", "Tap To View"));
    portal.hold("readDoc");
    tapText("Kit Parts List");
    waitFor("the request", [&] { return portal.heldCount() == 1; });
    EXPECT_TRUE(isShown("downloadLabel") && isShown("loadingBar") && isShown("busyIndicator"));
    EXPECT_FALSE(isEnabled("homeButton"));
    // This click falls into the running download and must start nothing: the row of Ladder Safety
    // still reads Tap To Download afterwards.
    QTest::mouseClick(window(), Qt::LeftButton, {}, itemWithText("Ladder Safety")->mapToScene({5, 5}).toPoint());
    device.lifeCycle.leaveAndReturn();

    portal.release();
    waitForDownloads();
    EXPECT_EQ(bytesOf(stored("kit-parts.csv").toLocalFile()), portal.documentBytes("kit-parts.csv"));
    EXPECT_THAT(textsOf("messageDisplay").mid(1, 2), ElementsAre("Tap To Open", "Tap To Download"));
    EXPECT_FALSE(isShown("loadingBar"));

    tapText("Kit Parts List");
    tapText("Kit Parts List");
    // One opening on arrival and two by the taps make three, while the request count below stays
    // at one because the stored file is used.
    EXPECT_EQ(device.links.opened, QList<QUrl>(3, stored("kit-parts.csv")));
    EXPECT_EQ(portal.requests(portal::DOWNLOAD).size(), 1);
}

TEST_F(TrainingMaterialsTest, ATapTriesAFailedDocumentAgain) {
    openList();
    // Each of the two requests is failed once in turn, so the tap in the second pass is also the
    // retry of the first. The tap after the loop meets no fault.
    for (const QString action : {"readDoc", portal::DOWNLOAD}) {
        portal.fail(action, portal::Fault::Http500);
        tapText("Ladder Safety");
        EXPECT_EQ(textOf("errorLabel"), "Ladder Safety could not be downloaded. Tap it to try again.");
        EXPECT_TRUE(isEnabled("homeButton"));
    }
    tap(findAll("row").at(2));
    waitForDownloads();
    EXPECT_THAT(device.links.opened, ElementsAre(stored("ladder-safety.txt")));
    EXPECT_FALSE(isShown("errorLabel"));
}

TEST_F(TrainingMaterialsTest, ATapWaitsForTheDocumentThatTheSummaryLeftUnderWay) {
    pick("steps");
    portal.hold(portal::DOWNLOAD);
    summary.open();
    waitFor("the download", [&] { return portal.heldCount() == 1; });
    tap("materialsGroup");
    tapText("Kit Parts List");
    portal.release();
    waitForDownloads();

    for (const QString name : {"wall-installation.pdf", "kit-parts.csv"})
        EXPECT_EQ(bytesOf(stored(name).toLocalFile()), portal.documentBytes(name));
    // Both files arrive, but the one that was tapped is the one that opens; the one the summary
    // had begun is just stored.
    EXPECT_THAT(device.links.opened, ElementsAre(stored("kit-parts.csv")));
}

TEST_F(TrainingMaterialsTest, TheSummarysDocumentOpensOnArrivalAndCanBeShared) {
    pick("questions");
    portal.hold(portal::DOWNLOAD);
    summary.open();
    waitFor("the download", [&] { return portal.heldCount() == 1; });
    // No document is tapped here: going to the materials while the download is held is enough to
    // have it opened on arrival.
    tap("materialsGroup");
    portal.release();
    waitForDownloads();

    const QTemporaryDir folder;
    tap("decoratorButton");
    pickFolder(folder.path());
    EXPECT_EQ(bytesOf(folder.filePath("cereal-reset-guide.pdf")), portal.documentBytes("cereal-reset-guide.pdf"));
    EXPECT_THAT(device.links.opened, ElementsAre(stored("cereal-reset-guide.pdf")));
}

TEST_F(TrainingMaterialsTest, PagesAndOtherSystemsFilesAreShownInTheApp) {
    device.info.osName = "iOS 17";
    openList();
    tapText("Taking Good Photos");
    EXPECT_EQ(textOf("titleDisplay"), "Taking Good Photos");
    EXPECT_TRUE(pageText(item("viewport")).contains("photo", Qt::CaseInsensitive));
    expectOnlyMailAndCallsToLeave(*this);
    tap("homeButton");

    tapText("Ladder Safety");
    waitForDownloads();
    tapText("Ladder Safety");
    EXPECT_TRUE(pageText(item("viewport")).contains("ladder", Qt::CaseInsensitive));
}

TEST_F(TrainingMaterialsTest, ADownloadOutlastsACoverAndOpensWhereTheRepComesBack) {
    openList();
    waitForDownloads();
    // Covers the list, runs the given step meanwhile, and comes back through the button of the
    // covering screen, returning once the list is on top.
    const auto cover = [this](const std::function<void()>& meanwhile) {
        openScreen(ViewTitles::CONFIRM_CLEAR_DATA_VIEW);
        meanwhile();
        tap("reqestExtensionButton");
        waitForView("TrainingMaterialsListView");
    };
    for (const bool landsUnderTheCover : {false, true}) {
        SCOPED_TRACE(landsUnderTheCover ? "lands under the cover" : "lands after it");
        const QString name = landsUnderTheCover ? "Ladder Safety" : "Kit Parts List";
        const QUrl file = stored(landsUnderTheCover ? "ladder-safety.txt" : "kit-parts.csv");
        // Openings pile up in this list, so it is emptied to keep the first pass out of the
        // second's check.
        device.links.opened.clear();
        portal.hold(portal::DOWNLOAD);
        tapText(name);
        waitFor("the request", [&] { return portal.heldCount() == 1; });
        if (landsUnderTheCover) {
            cover([&] {
                portal.release();
                waitForDownloads();
            });
        } else {
            cover([] {});
            // Still under way: the list says so and holds the rep.
            EXPECT_EQ(textOf("downloadLabel"), "Downloading " + name + "...");
            EXPECT_TRUE(isShown("loadingBar") && isShown("busyIndicator"));
            EXPECT_FALSE(isEnabled("homeButton"));
            portal.release();
            waitForDownloads();
        }
        EXPECT_THAT(device.links.opened, ElementsAre(file));
        // Requests are counted by file name because the log holds both passes; a count of one
        // shows that the cover did not set off a second download.
        EXPECT_EQ(std::ranges::count_if(portal.requests(portal::DOWNLOAD),
                                        [&](const portal::Request& sent) { return sent.fileName == file.fileName(); }),
                  1);
    }
}
