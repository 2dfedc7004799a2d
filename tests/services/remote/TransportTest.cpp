#include "events/SetDataEvent.h"
#include "events/TrackingEvent.h"
#include "services/remote/ConnectionPool.h"
#include "services/remote/ServiceTest.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/DocVO.h"
#include "vos/ScheduleVO.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

using portal::Fault;

const QString NO_NETWORK = "Network connection not available to the Internet";
const QString TIMED_OUT =
    "Service Timeout. Please check your internet connection and ensure you can access the internet.";
const QString ORDER = "set_i_store_work_order_pop_order";
const QString PHOTO = ServiceConfigUtil::ACTION_UPLOAD_IMAGE;
const QString APP_VERSION = ServiceConfigUtil::ACTION_GET_APP_VERSION;

#ifdef Q_OS_LINUX
// With TCP_NODELAY set, small writes go out without waiting for earlier ones to be acknowledged. A
// descriptor that cannot be asked counts as false.
bool sendsAtOnce(qintptr socket) {
    int on = 0;
    socklen_t size = sizeof on;
    return getsockopt(int(socket), IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0 && on != 0;
}

/// The open sockets of this process whose other end is at `port` on the loopback interface.
QList<int> socketsTo(quint16 port) {
    QList<int> found;
    // The entries are links to the descriptors, named by number. QDir::System is needed because a
    // link to a socket leads to no regular file.
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        // Big enough for an IPv4 and an IPv6 address alike.
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        // getpeername fails for files and for sockets that are only listening, which leaves them
        // out. The port has the same place in the IPv4 and the IPv6 structure, so the one cast
        // serves both, and ntohs turns it into the machine's byte order.
        if (getpeername(name.toInt(), reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            QHostAddress(reinterpret_cast<sockaddr*>(&peer)).isLoopback() &&
            ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port) == port)
            found << name.toInt();
    }
    return found;
}
#endif

class Transport : public ServiceTest {
protected:
    explicit Transport(bool overTls = false) : ServiceTest(overTls) {}

    void order() { service().submitOrderForm(makeForm("Orders", {2}), user); }
    void photo() { service().uploadImage(makeFile("0_1_1.jpg"), schedule, user, planogram); }
    void report() { service().setError(makeFile("error.zip"), user, {}); }
    /// Big enough that the portal can hang up while it is still being written.
    void bigPhoto() {
        // 4 << 20 is 4194304 bytes.
        service().uploadImage(makeFile("0_1_1.jpg", QByteArray(4 << 20, 'x')), schedule, user, planogram);
    }

    /// The connections that the portal's requests came on, oldest first.
    QList<int> connections() const {
        QList<int> numbers;
        for (const portal::Request& request : portal.requests())
            numbers << request.connection;
        return numbers;
    }

    /// A whole round trip, so that anything that was still to come has had its turn.
    void settle() {
        // Adds one request and one outcome to what a test counts, and leaves an idle connection
        // behind for the next request.
        EXPECT_TRUE(resultOf([&] { service().getCurrentAppVersion(user); }).hasData);
    }

    /// Holds an order at the portal that came on a connection of its own.
    void holdAnOrderOnANewConnection() {
        settle();
        const int kept = connections().last();
        // Makes the connection that settle left too old to be used again, so the order must open
        // another.
        device.clock.advance(ConnectionPool::IDLE_LIMIT);
        portal.hold(ORDER);
        order();
        // A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));
        ASSERT_NE(portal.last(ORDER).connection, kept);
    }

#ifdef Q_OS_LINUX
    bool portalSocketsSendAtOnce() const {
        const QList<int> sockets = socketsTo(QUrl(portal.baseUrl()).port());
        // An empty list has to be ruled out first, since all_of is true when there is nothing to
        // check.
        return !sockets.isEmpty() && std::ranges::all_of(sockets, sendsAtOnce);
    }
#endif

    QString logOf(const QString& date) const {
        // The name holds the day, two numbers of the visit's key, the store's name and the other
        // three numbers. The setup's "Brambleway \t Pet/Supply" becomes Brambleway_Pet_Supply,
        // with one underscore for the whole run of white space. A missing file reads as empty.
        QFile file(documentsPath("dravlin/logs/" + date + "_41_7_Brambleway_Pet_Supply_4503_7003_60103.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    }
};

/// The same over http and over https, where Qt learns of a closed connection in its own way.
class KeptConnection : public Transport, public testing::WithParamInterface<bool> {
protected:
    KeptConnection() : Transport(GetParam()) {}
};

// Names the two runs by scheme, so that a failure shows which of them it was.
INSTANTIATE_TEST_SUITE_P(Scheme, KeptConnection, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "https" : "http"; });

TEST_F(Transport, EachFaultEndsInOneFailureAfterOneRequest) {
    // Only where the request went out and no whole reply came may the portal have acted without saying so.
    const std::tuple<Fault, QString, bool> faults[]{
        {Fault::ErrorReply, "The portal is closed for maintenance.", true},
        {Fault::ErrorOccured, "Unknown Error", true},
        {Fault::Http500, "HTTP status 500", true},
        {Fault::Redirect, "redirected", true},
        {Fault::DropBefore, NO_NETWORK, false},
        {Fault::DropAfter, NO_NETWORK, false},
        {Fault::CutOff, NO_NETWORK, false},
    };
    const std::function<void()> calls[]{[&] { order(); }, [&] { photo(); },
                                        [&] { service().getScheduleDetails(schedule, user); }, [&] { report(); }};
    for (const auto& [fault, text, answered] : faults) {
        for (const auto& call : calls) {
            outcomes.clear();
            portal.clearRequests();
            // The fault hits only the next request, so the settle below gets a normal reply.
            portal.fail(portal::ANY_ACTION, fault);
            const Outcome outcome = resultOf(call);
            settle();

            SCOPED_TRACE(portal::faultName(fault).toStdString() + ' ' + std::string(outcome.type));
            // One request is the call's and one is settle's, so a silent second try or a followed
            // redirect would make three.
            EXPECT_EQ(portal.requests().size(), 2);
            EXPECT_EQ(outcomes.size(), 2);
            EXPECT_FALSE(outcome.hasData);
            // For the error report only the lack of data is checked, and not its text or subject.
            if (outcome.type != "errorImageResult") {
                EXPECT_THAT(outcome.error.value_or("").toStdString(), testing::HasSubstr(text.toStdString()));
                EXPECT_EQ(outcome.extra.schedule, schedule);
                EXPECT_EQ(outcome.answered, answered);
            }
        }
    }
}

TEST_F(Transport, RequestsInTurnShareAConnectionUntilItHasIdled) {
    settle();
    order();
    // Two outcomes, because settle has already added one. Waiting for each request to end lets the
    // next one have its connection.
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 2; }));
    photo();
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 3; }));
    service().getScheduleDetails(schedule, user);
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 4; }));
    const int first = connections().value(0);
    EXPECT_EQ(connections(), QList<int>(4, first));

    // One millisecond short of the limit the connection is still used, and that use starts the
    // idle time anew. The full limit must therefore pass again before the next check.
    device.clock.advance(ConnectionPool::IDLE_LIMIT - 1ms);
    settle();
    EXPECT_EQ(connections().last(), first);
    device.clock.advance(ConnectionPool::IDLE_LIMIT);
    settle();
    EXPECT_NE(connections().last(), first) << "The device kept a connection that the portal may close at any time";

    // Timers stand still while the device sleeps, and the clock on the wall does not; nor does it only go forward.
    for (const int jump : {3600, -3600}) {
        SCOPED_TRACE(jump);
        // Taken anew on each pass, since the jump before has already led to a new connection.
        const int kept = connections().last();
        device.clock.setNow(device.clock.now().addSecs(jump));
        settle();
        EXPECT_NE(connections().last(), kept) << "An hour on the clock did not count as idling";
    }
}

TEST_F(Transport, AConnectionIsLetGoAMarginBeforeThePortalSaysItWouldCloseIt) {
    // The seconds that the portal announces, and how long the app keeps the connection. Four
    // seconds less a margin of two leaves 2000 ms, and two seconds leave nothing. An announced 10
    // does not stretch the app's own limit, which also holds for the 0.
    const std::pair<int, std::chrono::milliseconds> cases[]{
        {0, ConnectionPool::IDLE_LIMIT}, {10, ConnectionPool::IDLE_LIMIT}, {4, 2000ms}, {2, 0ms}};
    for (const auto& [seconds, kept] : cases) {
        SCOPED_TRACE(seconds);
        portal.setKeepAlive(seconds);
        // Lets the connection from the case before grow too old, so that the next one is opened
        // under the new setting.
        device.clock.advance(ConnectionPool::IDLE_LIMIT);
        settle();
        const int first = connections().last();
        // With a limit of 0 ms there is no moment before it that could be tested.
        if (kept > 0ms) {
            device.clock.advance(kept - 1ms);
            settle();
            EXPECT_EQ(connections().last(), first);
        }
        // The whole time once more, because the settle above has just used the connection.
        device.clock.advance(kept);
        settle();
        EXPECT_NE(connections().last(), first);
    }
}

TEST_F(Transport, NoCookieGoesBackAndTheNextRepGetsAConnectionOfTheirOwn) {
    portal.setCookie("session=5101; Path=/; HttpOnly");
    settle();
    order();
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 2; }));
    photo();
    ASSERT_TRUE(waitUntil([&] { return outcomes.size() == 3; }));
    const int first = connections().value(0);
    // The cookie came with the first reply, so the later requests must share its connection for
    // the check below to cover a kept one.
    ASSERT_EQ(connections(), QList<int>(3, first)) << "Nothing here was on a kept connection";
    for (const portal::Request& request : portal.requests())
        EXPECT_EQ(request.cookie, "") << request.summary().toStdString();

    // As at sign-out and when the data is cleared.
    bus().dispatch(SetDataEvent::FORGET_VISITS);
    settle();
    EXPECT_NE(connections().last(), first) << "The next rep rides the last one's connection";
}

// Sending again by itself could make the portal act twice, for example on an order, so the app
// must report a failure instead. Each case runs with a small request and with an upload of several
// megabytes.
TEST_P(KeptConnection, ARequestOnAKeptConnectionIsNeverSentTwice) {
    // Without a fault, the portal hangs up as the request begins to come in.
    const std::optional<Fault> cases[]{Fault::DropBefore, Fault::DropAfter, Fault::CutOff, std::nullopt};
    const std::pair<QString, std::function<void()>> calls[]{{ORDER, [&] { order(); }}, {PHOTO, [&] { bigPhoto(); }}};
    for (const std::optional<Fault> fault : cases) {
        for (const auto& [action, call] : calls) {
            SCOPED_TRACE((fault ? portal::faultName(*fault) : "hang-up").toStdString() + ' ' + action.toStdString());
            // Gives anything left from the case before its turn, before both records are cleared.
            settle();
            portal.clearRequests();
            outcomes.clear();
            // The fault waits for the action itself. The hang-up is tied to the version request,
            // which the next settle sends, so the portal closes that connection when the call
            // arrives on it.
            fault ? portal.fail(action, *fault) : portal.hangUpAfter(APP_VERSION);
            // Opens or renews the connection that the call then uses, and is the first request in
            // the cleared record.
            settle();
            const Outcome outcome = resultOf(call);
            settle();

            EXPECT_FALSE(outcome.hasData);
            EXPECT_EQ(outcome.error.value_or(""), NO_NETWORK);
            // One outcome from the settle before the call, one from the call and one from the
            // settle after it.
            EXPECT_EQ(outcomes.size(), 3);
            const QList<portal::Request> received = portal.requests(action);
            // With a fault the portal read the request once; after a hang-up it never had a whole
            // one to record.
            ASSERT_EQ(received.size(), fault ? 1 : 0);
            if (fault) {
                // The first request is settle's, so the same number means that the call came on
                // the connection which settle had left open.
                EXPECT_EQ(received[0].connection, portal.requests().first().connection) << "Not on a kept connection";
            }
        }
    }
}

TEST_P(KeptConnection, ARequestThatMeetsAConnectionClosedBeforeItIsNeitherLostNorTakenForDone) {
    // Whether the device hears of the closing before it writes is up to the network thread: it may fail or go on a
    // new connection, and either way what the rep is told must match what the portal took.
    for (int round = 0; round < 6; ++round) {
        // Several rounds give the race a chance to go either way. Each begins with a request that
        // works, so that there is a kept connection to close.
        settle();
        portal.clearRequests();
        outcomes.clear();
        // Stopping closes the kept connection, and starting at once lets a new one succeed if the
        // app has noticed.
        portal.stop();
        ASSERT_TRUE(portal.start());
        const Outcome outcome = resultOf([&] { order(); });
        settle();

        SCOPED_TRACE(round);
        EXPECT_EQ(outcomes.size(), 2);
        // The link between the two records: data only when the portal took exactly one order, and
        // an error only when it took none.
        EXPECT_EQ(portal.accepted(ORDER).size(), outcome.hasData ? 1 : 0);
        EXPECT_EQ(outcome.error.value_or(""), outcome.hasData ? "" : NO_NETWORK);
    }
}

TEST_F(Transport, GarbageIsNoDetailsAndNoConfirmation) {
    // Three requests follow, so the fault has to stay and not end after the first.
    portal.fail(portal::ANY_ACTION, Fault::Garbage, portal::When::always());
    const Outcome details = resultOf([&] { service().getScheduleDetails(schedule, user); });
    EXPECT_FALSE(details.hasData);
    // The details must fail with words, while for the photo and the payroll only the lack of data
    // is checked.
    EXPECT_NE(details.error.value_or(""), "");
    EXPECT_FALSE(resultOf([&] { photo(); }).hasData);
    EXPECT_FALSE(resultOf([&] { service().submitPayroll(schedule, user); }).hasData);
    EXPECT_EQ(outcomes.size(), 3);
}

TEST_F(Transport, APageInThePortalsPlaceIsNoReplyOfItsToAnyRequest) {
    // One entry for each kind of request, with just enough input to be sent. A request that is
    // left out here would not be checked against a foreign page.
    const std::function<void()> calls[]{
        [&] { service().login(user.email, "demo"); },
        [&] { service().updateMobileTerms(user, true); },
        [&] { service().getSchedules(user, qQNaN(), qQNaN()); },
        [&] { service().getScheduleDetails(schedule, user); },
        [&] { service().getRescheduleData(schedule, user); },
        [&] { service().setReschedule({.rescheduleType = "confirm"}, schedule, user); },
        [&] { service().getDocumentInfo(std::make_shared<DocVO>()); },
        [&] { service().getConfirmPrecallData(schedule, user); },
        [&] { service().confirmPrecall("Glenn", "Manager", "", schedule, user); },
        [&] { service().confirmComponents(schedule, user); },
        [&] { service().confirmIvr(2, 40, -83, "", schedule, user); },
        [&] { order(); },
        [&] { service().submitInventoryForm(makeForm("Inventory", {2}), user); },
        [&] { service().submitOutOfStockForm(makeForm("Out Of Stock", {2}), user); },
        [&] { service().submitReturnsForm(makeForm("Credits And Returns", {2}), user); },
        [&] { service().submitUpcForm(makeForm("UPC Level Audit", {0}), user); },
        [&] { service().submitScanForm(makeForm("Scan Screen"), user, {"0123"}, {device.clock.now()}); },
        [&] { service().submitQuestionsWorkorder(planogram, user, 40, -83); },
        [&] { photo(); },
        [&] { service().submitPayroll(schedule, user); },
    };
    // The same page, as UTF-8, and as UTF-16 that its Content-Type names.
    portal.fail(portal::ANY_ACTION, Fault::WifiPage, portal::When::always());
    // The empty charset stands for the UTF-8 run.
    for (const QByteArray charset : {"", "UTF-16LE"}) {
        portal.setCharset(charset);
        for (const auto& call : calls) {
            const Outcome outcome = resultOf(call);
            SCOPED_TRACE(std::string(outcome.type) + ' ' + charset.toStdString());
            EXPECT_FALSE(outcome.hasData);
            EXPECT_EQ(outcome.error, QString(UNREADABLE_REPLY));
        }
    }
    // Whatever the app sent, the portal must not have counted any of it as done.
    EXPECT_THAT(portal.accepted(), IsEmpty());
}

TEST_F(Transport, AReplyIsReadInTheCharsetThatItsContentTypeNames) {
    // The accented letter is one byte in Latin-1 and two in the other charsets, so a wrong charset
    // would change the name.
    portal.changeVisit("quick", [](portal::Visit& visit) { visit.store.name = "Cr\u00eapes & Co"; });
    // An Outcome keeps data only where it is a text, so the lists need a log of their own.
    EventLog lists(bus(), ServiceResponseEvent::SCHEDULE_LIST_RESULT);
    for (const QByteArray charset : {"ISO-8859-1", "UTF-16LE", "UTF-8"}) {
        SCOPED_TRACE(charset.toStdString());
        portal.setCharset(charset);
        EXPECT_TRUE(resultOf([&] { service().login(user.email, "demo"); }).hasData);
        EXPECT_TRUE(resultOf([&] { service().submitPayroll(schedule, user); }).hasData);
        // The result is not checked here: the call only waits until the list has arrived, and the
        // log is checked next.
        resultOf([&] { service().getSchedules(user, qQNaN(), qQNaN()); });
        ASSERT_TRUE(lists.events.last().data);
        EXPECT_THAT(
            *lists.events.last().data,
            testing::Contains(testing::Pointee(testing::Field(&ScheduleVO::storeName, QString("Cr\u00eapes & Co")))));
    }
}

TEST_F(Transport, ARequestTimesOutFromItsStartAndAnUploadFromItsLastProgress) {
    EventLog progress(bus(), ServiceResponseEvent::UPLOAD_IMAGE_PROGRESS_RESULT);
    // The portal takes the requests but never replies, so only the device's clock can end them.
    portal.fail(portal::ANY_ACTION, Fault::Silence, portal::When::always());
    order();
    photo();

    // Nothing goes out until the event loop runs, so both make all their progress at the last moment.
    device.clock.advance(239999ms);
    // Waiting takes real time but does not move the device's clock, so the upload's last progress
    // is dated 239999 ms.
    ASSERT_TRUE(waitUntil([&] {
        return portal.requests().size() == 2 && !progress.events.isEmpty() &&
               progress.events.last().sent == progress.events.last().total;
    }));
    EXPECT_THAT(outcomes, IsEmpty());
    // Now 240000 ms have passed since the order began. The upload is counted from its last
    // progress and has until 239999 + 240000 = 479999 ms.
    device.clock.advance(1ms);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].type, "selectedFormResult");

    // Reaches 479998 ms, one short of the upload's limit, and the next step reaches it exactly.
    device.clock.advance(239998ms);
    EXPECT_EQ(outcomes.size(), 1);
    device.clock.advance(1ms);
    ASSERT_EQ(outcomes.size(), 2);
    for (const Outcome& outcome : std::as_const(outcomes)) {
        EXPECT_FALSE(outcome.hasData);
        EXPECT_EQ(outcome.error, TIMED_OUT);
        // Both requests went out without a reply, so the portal may have acted on them, and the
        // outcome must say so.
        EXPECT_FALSE(outcome.answered);
    }
}

TEST_F(Transport, AnUploadThatNeverGetsGoingTimesOut) {
    photo();
    report();
    // The clock jumps before the event loop has run, so nothing has been sent when the limit is
    // reached.
    device.clock.advance(240000ms);
    settle();
    // The photo, the error report and the request from settle.
    ASSERT_EQ(outcomes.size(), 3);
    EXPECT_EQ(outcomes[0].error, TIMED_OUT);
    // Nothing of it went out, so the portal cannot have it.
    EXPECT_TRUE(outcomes[0].answered);
    EXPECT_EQ(outcomes[1].type, "errorImageResult");
    EXPECT_FALSE(outcomes[1].hasData);
}

TEST_F(Transport, LateRepliesFindTheirOwnRequests) {
    portal.setDelay(1ms);
    portal.fail(ORDER, Fault::Delay);
    EXPECT_TRUE(resultOf([&] { order(); }).hasData);

    // More than Qt would have open to one host.
    portal.hold(ORDER, portal::When::always());
    portal.clearRequests();
    // Each form has a different number of items, from 0 to 7, so recordcount tells which order a
    // request belongs to.
    for (int count = 0; count < 8; ++count)
        service().submitOrderForm(makeForm("Orders", QList<int>(count, 1)), user);
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 8; }));
    QList<portal::Request> held = portal.requests();
    // The last order is answered first, so results that were matched by their order of arrival
    // would carry the wrong form.
    std::ranges::reverse(held);
    for (const portal::Request& request : held) {
        const Outcome outcome = resultOf([&] { portal.release(request); });
        EXPECT_EQ(outcome.extra.form->formItems.size(), request.value("recordcount").toInt());
    }
    // All the requests have ended, so no timer of theirs may still add a result: it stays at one
    // order and then eight.
    device.clock.advance(DravlinService::TIMEOUT);
    EXPECT_EQ(outcomes.size(), 9);
}

TEST_F(Transport, WhatCannotBeSentStillEndsInAResult) {
    const FormPtr orphan = makeForm("Orders");
    // An order form without its planogram cannot be turned into a request, yet the rep must hear
    // of the failure.
    orphan->planogram.reset();
    EXPECT_TRUE(resultOf([&] { service().submitOrderForm(orphan, user); }).error);
    const Outcome unread =
        resultOf([&] { service().uploadImage(documentsPath("gone.jpg"), schedule, user, planogram); });
    EXPECT_EQ(unread.error, "The file to upload could not be read.");
    // A null form makes neither a request nor a result: the three outcomes below are the orphan,
    // the unread file and settle, and the only request is settle's.
    service().submitOrderForm(nullptr, user);
    settle();
    EXPECT_EQ(portal.requests().size(), 1);
    EXPECT_EQ(outcomes.size(), 3);
    // Nothing was sent, so there is no doubt about what the portal did, and the outcomes count as
    // answered.
    EXPECT_TRUE(std::ranges::all_of(outcomes, &Outcome::answered));

    // Nothing listens at the portal's address, so the request cannot have reached it.
    portal.stop();
    const std::function<void()> calls[]{[&] { order(); }, [&] { photo(); }};
    for (const std::function<void()>& call : calls) {
        const Outcome refused = resultOf(call);
        EXPECT_EQ(refused.error, NO_NETWORK);
        EXPECT_TRUE(refused.answered);
    }
}

TEST_F(Transport, DroppedRequestsNeverReportButAnErrorReportGoesOn) {
    // Holds the order, the photo and the error report, so that all three are in flight when the
    // results are dropped.
    portal.hold(portal::ANY_ACTION, portal::When::always());
    order();
    photo();
    report();
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 3; }));
    // Ends the holding for new requests; the three that are held stay so until they are released
    // below.
    portal.behave();
    // Its failure would be reported a moment later, so it checks that a result which is already on
    // its way is dropped too.
    service().uploadImage(documentsPath("gone.jpg"), schedule, user, planogram);

    service().dropPendingResults();
    // All three replies come in now, but only the error report may still bring a result.
    EXPECT_EQ(resultOf([&] { portal.release(); }).type, "errorImageResult");
    // The timers of the dropped requests must be gone as well, or they would report a timeout
    // here.
    device.clock.advance(DravlinService::TIMEOUT);
    settle();
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(Transport, TheAppCanEndWithRequestsInFlight) {
    portal.hold(ORDER);
    order();
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));
    // The order has reached the portal while the photo has only begun, so the app ends with both
    // kinds open.
    photo();
    stopApp();
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(Transport, AFailedSignInIsTracedWithoutItsPassword) {
    QObject listener;
    Fields traced;
    bus().listen(TrackingEvent::ERROR, &listener,
                 [&](const TrackingEvent& event) { traced = std::get<RequestObject*>(event.args)->pairs(); });
    portal.fail("checkUserPass", Fault::Http500);
    resultOf([&] { service().login("a@b", "secret"); });
    // Compares the whole set of fields, so the password cannot turn up under another name either.
    EXPECT_EQ(traced, fieldsOf("action=checkUserPass|user_email=a@b|user_pass=[password omitted]"));
}

TEST_F(Transport, EveryAttemptIsLoggedInTheVisitsFileOfTheDay) {
    // Makes the first attempt fail, since a failed request has to be in the log too.
    portal.fail(ORDER, Fault::DropBefore);
    resultOf([&] { order(); });
    resultOf([&] { photo(); });
    // A day later the same visit must get a second file.
    device.clock.setNow(device.clock.now().addDays(1));
    resultOf([&] { service().submitPayroll(schedule, user); });

    const QStringList entries = logOf("20310304").split("\n\n");
    // Each entry ends with a blank line, so two attempts make three pieces, the last of them after
    // the final blank line.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].contains(R"(order_quantity1 = "2")"));
    EXPECT_FALSE(entries[0].contains("app_version"));
    EXPECT_TRUE(entries[1].contains("set_photoload"));
    EXPECT_TRUE(logOf("20310305").contains("skip_payroll"));
}

TEST_F(Transport, EveryVisitGetsItsLogHoweverLongItsStoresName) {
    const QString logs = documentsPath("dravlin/logs");
    // Of three bytes a character, and of four, which a cut must not split either.
    for (const QString& name : {QString(90, QChar(0x5E97)), QString::fromUtf8("😀").repeated(70)}) {
        schedule->storeName = name;
        ASSERT_TRUE(resultOf([&] { order(); }).hasData);
        const QStringList written = QDir(logs).entryList(QDir::Files);
        ASSERT_EQ(written.size(), 1) << "no log for a name of " << name.toUtf8().size() << " bytes";
        EXPECT_LE(written[0].toUtf8().size(), 255);
        // A character that was cut in the middle would be read back as the replacement character.
        EXPECT_FALSE(written[0].contains(QChar::ReplacementCharacter));
        // The cut may shorten only the store's name: the key read from the file name must still
        // lead to the same visit, and the name must be the beginning of the full one.
        const SchedulePtr read = ScheduleVO::filePathToSchedule(written[0]);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->path(), schedule->path());
        EXPECT_TRUE(name.startsWith(read->storeName));
        // Clears the folder, so that the next name also finds exactly one file.
        ASSERT_TRUE(QFile::remove(QDir(logs).filePath(written[0])));
    }
}

TEST_F(Transport, ALogThatCannotBeWrittenHoldsNothingUpAndIsTraced) {
    // Puts a file where the folder of the logs should be, so no log can be created in it.
    makeFile("dravlin/logs");
    const EventLog errors(bus(), TrackingEvent::ERROR);
    EXPECT_TRUE(resultOf([&] { order(); }).hasData);
    // The order itself succeeds, and the failed log shows up only as this one traced error.
    ASSERT_EQ(errors.events.size(), 1);
    EXPECT_EQ(errors.events[0].action, "writeToFile");
}

#ifdef Q_OS_LINUX
TEST_P(KeptConnection, TheFirstRequestOnANewConnectionGoesOutWithoutDelay) {
    holdAnOrderOnANewConnection();
    // The reply is held, so the connection has not been given back yet.
    EXPECT_TRUE(waitUntil([&] { return portalSocketsSendAtOnce(); }))
        << "The body of a new connection's first request waits for its head to be acknowledged";
    // Lets the held order end normally, which also shows that the new connection works.
    EXPECT_TRUE(resultOf([&] { portal.release(); }).hasData);
}

TEST_F(Transport, TheDelayIsTurnedOffOnThePortalsConnectionsAlone) {
    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    // A connection of the same process to another server, which must keep the system's default
    // setting.
    QTcpSocket stranger;
    stranger.connectToHost(QHostAddress::LocalHost, elsewhere.serverPort());
    ASSERT_TRUE(waitUntil([&] { return stranger.state() == QAbstractSocket::ConnectedState; }));

    holdAnOrderOnANewConnection();
    EXPECT_TRUE(resultOf([&] { portal.release(); }).hasData);
    // One more round trip, so that the connection has been given back and used again before it is
    // checked.
    settle();
    EXPECT_TRUE(portalSocketsSendAtOnce());
    EXPECT_FALSE(sendsAtOnce(stranger.socketDescriptor()));
    EXPECT_FALSE(sendsAtOnce(elsewhere.socketDescriptor()));
}
#endif

} // namespace
