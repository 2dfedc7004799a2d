/*
 * Runs a DocumentFetcher against the test portal and checks which requests go out, which files
 * stay in the training folder and how an order ends. The fixture starts the app, signs in and
 * selects a visit whose training documents are the ones to fetch. Its helpers place an order, wait
 * until the fetcher has no current document and take the oldest outcome noted. The handlers share
 * one list of outcomes, so a test that places several orders finds the remaining ones there
 * afterwards.
 */
#include "models/DocumentFetcher.h"

#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "models/SelectedDocumentModel.h"
#include "services/remote/DravlinService.h"
#include "support/AppTest.h"
#include "utils/FileUtil.h"
#include "vos/DocVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

using enum DocumentFetcher::OnFailure;
using testing::UnorderedElementsAre;

struct DocumentFetcherTest : AppTest {
    DocumentFetcherTest() {
        startApp();
        signIn();
        visit = selectVisit("steps");
        // Signing in and selecting the visit make requests too. They are dropped here so that
        // traffic() starts with the fetcher's own.
        portal.clearRequests();
    }

    DocumentFetcher& fetcher() { return get<DocumentFetcher>(); }
    DocPtr doc(int index) const { return visit->details->trainingDocs.at(index); }

    DocumentFetcher::Handler noteOutcome() {
        return [this](bool complete) { outcomes << complete; };
    }
    // Waits for the fetcher to fall idle before it looks at the list. An order whose handler never
    // ran throws instead of passing for a failed one.
    bool outcome() {
        EXPECT_TRUE(waitUntil([&] { return !fetcher().current(); }));
        return outcomes.isEmpty() ? throw std::runtime_error("The order never ended") : outcomes.takeFirst();
    }
    bool fetchAll(DocumentFetcher::OnFailure onFailure) {
        fetcher().fetchAll(visit, &screen, onFailure, noteOutcome());
        return outcome();
    }
    bool fetch(const DocPtr& wanted) {
        fetcher().fetch(wanted, &screen, noteOutcome());
        return outcome();
    }

    // Hidden files are listed as well, so a partial file left under a dotted name would show up in
    // the exact lists that the tests expect.
    QStringList files() const { return QDir(documentsPath("dravlin/training")).entryList(QDir::Files | QDir::Hidden); }
    // Turns a request for an address into "where" and any other into its file name, so one
    // document normally reads as "where" followed by its name.
    QStringList traffic() const {
        QStringList lines;
        for (const portal::Request& request : portal.requests())
            lines << (request.action == "readDoc" ? "where" : request.fileName);
        return lines;
    }

    SchedulePtr visit;
    // Stands in for the asking screen. An order is tied to the life of the object passed with it.
    QObject screen;
    QList<bool> outcomes;
};

} // namespace

TEST_F(DocumentFetcherTest, FetchesEachDocumentOnceAndOneAtATimeHoweverManyAsk) {
    EventLog progress(bus(), ModelUpdateEvent::SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE);
    fetcher().fetchAll(visit, &screen, PassOver);
    // doc(0) is already under way from the order above, so asking for it again adds no request,
    // while doc(2) moves ahead of doc(1). Four orders end up as three pairs of requests.
    fetcher().fetch(doc(2), &screen, noteOutcome());
    fetcher().fetch(doc(0), &screen, noteOutcome());
    EXPECT_TRUE(fetchAll(Stop));
    EXPECT_THAT(outcomes, ElementsAre(true, true));

    // The one that the rep tapped went ahead. The portal has no address for it but the listed one.
    EXPECT_THAT(traffic(),
                ElementsAre("where", "wall-installation.pdf", "where", "ladder-safety.txt", "where", "kit-parts.csv"));
    for (const DocPtr& fetched : {doc(0), doc(1), doc(2)})
        EXPECT_EQ(FileUtil::readFile(QUrl(fetched->url).toLocalFile()), portal.documentBytes(fetched->trainFilename));
    ASSERT_FALSE(progress.events.isEmpty());
    EXPECT_EQ(progress.events.first().doc, doc(0));

    // With the files in place, a further order succeeds without even asking for an address.
    portal.clearRequests();
    EXPECT_TRUE(fetchAll(PassOver));
    EXPECT_THAT(traffic(), IsEmpty());
}

TEST_F(DocumentFetcherTest, AFailureIsPassedOverOrEndsTheOrderAndATapTriesAgain) {
    portal.fail("readDoc", portal::Fault::ErrorReply);
    EXPECT_FALSE(fetchAll(Stop));
    EXPECT_THAT(traffic(), ElementsAre("where"));

    portal.reply("readDoc", "no address at all");
    // The order goes on past doc(0) and stores the other two, yet still ends with false because
    // one document is lacking.
    EXPECT_FALSE(fetchAll(PassOver));
    EXPECT_THAT(files(), UnorderedElementsAre("kit-parts.csv", "ladder-safety.txt"));
    EXPECT_TRUE(fetch(doc(0)));
}

TEST_F(DocumentFetcherTest, OnlyAWholeDocumentIsKept) {
    using enum portal::Fault;
    for (const portal::Fault fault : {ErrorReply, Http500, Redirect, CutOff}) {
        portal.fail(portal::DOWNLOAD, fault);
        EXPECT_FALSE(fetch(doc(0))) << qPrintable(faultName(fault));
    }

    portal.hold(portal::DOWNLOAD);
    fetcher().fetch(doc(0), &screen, noteOutcome());
    // The request has to be under way before the clock jumps, or the time limit would not be
    // running for it yet.
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));
    device.clock.advance(DravlinService::TIMEOUT);
    EXPECT_FALSE(outcome());
    EXPECT_THAT(files(), IsEmpty());
}

TEST_F(DocumentFetcherTest, FollowsAFileHostsRedirectButOnlyOnTheWeb) {
    ASSERT_TRUE(fetch(doc(1)));
    // Both handlers refer to this variable, so each call of fetchVia decides where the host sends
    // the next request. It is declared ahead of the host in order to outlive it.
    QByteArray target;
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost));
    QObject::connect(&host, &QTcpServer::newConnection, &host, [&] {
        QTcpSocket* socket = host.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, &host, [&target, socket] {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 5\r\n\r\nMoved");
        });
    });
    const auto fetchVia = [&](const QString& address) {
        target = address.toUtf8();
        const QString url = QString("http://127.0.0.1:%1/").arg(host.serverPort());
        return fetch(std::make_shared<DocVO>(DocVO{.trainFilename = "moved.csv", .downloadUrl = url}));
    };

    // A file address is refused as a target, and a relative one leads back to the same host, which
    // redirects again without end. The last target is a real download address and has to work.
    EXPECT_FALSE(fetchVia(doc(1)->url));
    EXPECT_FALSE(fetchVia("/round-and-round"));
    ASSERT_TRUE(fetchVia(doc(1)->downloadUrl));
    EXPECT_EQ(FileUtil::readFile(documentsPath("dravlin/training/moved.csv")),
              FileUtil::readFile(documentsPath("dravlin/training/kit-parts.csv")));
}

TEST_F(DocumentFetcherTest, ThePortalCannotReachOtherFilesOfTheDevice) {
    auto& documents = get<SelectedDocumentModel>();
    ASSERT_TRUE(fetch(doc(1)));
    portal.reply("readDoc", QUrl::fromLocalFile(documentsPath("dravlin/lastVersion.txt")).toEncoded());
    EXPECT_FALSE(fetch(doc(0)));

    // The download address is a good one each time, so the name alone makes the fetch fail.
    for (const QString& name :
         {QString("../lastVersion.txt"), documentsPath("stolen.txt"), QString("..\\a.txt"), QString(".."), QString()}) {
        const auto hostile = std::make_shared<DocVO>(DocVO{.trainFilename = name, .downloadUrl = doc(1)->downloadUrl});
        EXPECT_FALSE(fetch(hostile));
        EXPECT_EQ(documents.localPath(hostile), "");
    }
    EXPECT_THAT(files(), ElementsAre("kit-parts.csv"));
    // Where the file system ignores case, this name would open kit-parts.csv. It still must not
    // count as loaded.
    EXPECT_FALSE(documents.isDocLoaded(std::make_shared<DocVO>(DocVO{.trainFilename = "KIT-PARTS.csv"})));
}

TEST_F(DocumentFetcherTest, LeavingEndsTheWalkAndAClearEndsTheDownloadToo) {
    auto summary = std::make_unique<QObject>();
    fetcher().fetchAll(visit, summary.get(), PassOver, noteOutcome());
    // The asking object goes while the first download is under way. That file is still completed,
    // but the walk does not go on to the next one and the handler stays silent.
    summary.reset();
    ASSERT_TRUE(waitUntil([&] { return !fetcher().current(); }));
    EXPECT_THAT(files(), ElementsAre("wall-installation.pdf"));

    portal.hold(portal::DOWNLOAD);
    fetcher().fetchAll(visit, &screen, PassOver, noteOutcome());
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));
    // The reply is let through only after the clear, so it arrives for a download that has been
    // given up. It must leave neither a file nor an outcome.
    bus().dispatch(SetDataEvent::CLEAR_DATA);
    portal.release();

    visit = selectVisit("questions");
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_TRUE(fetchAll(PassOver));
    // The earlier visit's wall-installation.pdf is gone as well, so the clear also emptied the
    // folder.
    EXPECT_THAT(files(), ElementsAre("cereal-reset-guide.pdf"));
}
