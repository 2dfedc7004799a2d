// An undisturbed run shows the states that a visit goes through and the parts that the portal gets. A run that is
// killed must come back in the state that it last reported or in the next, and the portal must get the same parts.

#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "models/ScheduleUpload.h"
#include "models/SelectedScheduleModel.h"
#include "stress/ChildApp.h"
#include "stress/Evidence.h"
#include "stress/ScriptedVisit.h"
#include "stress/StressSettings.h"
#include "support/AppTest.h"
#include "utils/FileUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/ScheduleVO.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <csignal>
#include <ctime>
#include <iostream>

namespace {

constexpr char DELETED[] = "deleted";
/// The portal stops listing a visit once it has its payroll.
constexpr char UNLISTED[] = "unlisted";
/// The most reports that a child makes before its kill is set.
constexpr int LONGEST_LIFE = 10;

/// The kill comes this many microseconds after the child has made that many reports.
struct Fate {
    int reports = -1;
    qint64 delay = 0;
};

/// The child's side: it reports each state with the microseconds that it took to get there.
class Reporter {
public:
    Reporter() {
        const QStringList fate = ChildApp::ask("ready").split(' ');
        _fate = {fate.first().toInt(), fate.last().toLongLong()};
        _goOn();
    }

    /// The parent knows which step leads on from there.
    qsizetype found(const QString& state) {
        const qsizetype step = ChildApp::ask(_line(state)).toInt();
        _goOn();
        return step;
    }

    void stored(const QString& state) {
        ChildApp::report(_line(state));
        _goOn();
    }

private:
    QString _line(const QString& state) const { return QString::number(_time.nsecsElapsed() / 1000) + ' ' + state; }

    /// The kernel sends the signal: a parent on a busy machine would come too late to hit a write.
    void _goOn() {
        _time.start();
        if (_reports++ != _fate.reports)
            return;
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec due{{}, {_fate.delay / 1'000'000, _fate.delay % 1'000'000 * 1000 + 1}};
        timer_t timer{};
        ASSERT_TRUE(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &due, nullptr) == 0);
    }

    Fate _fate;
    int _reports = 0;
    QElapsedTimer _time;
};

/// One visit, on a device and a portal of its own.
struct Site {
    Site() {
        EXPECT_TRUE(portal.start());
        portal.setToday(FakeClock().now().date());
        portal.addVisit(ScriptedVisit::size());
    }

    QTemporaryDir folder;
    portal::Portal portal;
    qsizetype reached = 0;          ///< The last state reported.
    QHash<qsizetype, int> killedIn; ///< By the state that the child was making for.
    bool ended = false;
};

class KillTest : public AppTest {
protected:
    /// Signs the rep in on the parent's folder and portal. Gives the name of the site's visit.
    QString startOnTheSite() {
        ChildApp::moveIn(device, settings);
        const QString name = portal.addVisit(ScriptedVisit::size()).name;
        startApp();
        signIn();
        return name;
    }

    void playTheApp() {
        Reporter reporter;
        const QString name = startOnTheSite();
        const int project = portal.visit(name).project.id;
        if (std::ranges::count(loadList(), project, &ScheduleKey::projectId) == 0) {
            reporter.found(UNLISTED);
            return;
        }

        const SchedulePtr visit = selectVisit(name);
        ScriptedVisit script(app->context().injector);
        for (qsizetype step = reporter.found(script.state()); step < script.stepCount(); ++step) {
            script.take(step);
            reporter.stored(script.state());
        }

        QObject owner;
        const auto onSent = [&](const auto&) { reporter.stored(script.state()); };
        bus().listen(ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE, &owner, onSent);
        bus().listen(ModelUpdateEvent::SELECTED_SCHEDULE_PAYROLL_UPLOAD_COMPLETE, &owner, onSent);
        auto& upload = get<ScheduleUpload>();
        upload.resume();
        ASSERT_TRUE(waitUntil([&] { return upload.state() != ScheduleUpload::State::Running; }));
        ASSERT_TRUE(upload.hasDelivered(visit)) << upload.error().toStdString();
        get<SelectedScheduleModel>().closeSchedule();
        reporter.stored(DELETED);
    }

    /// Works a visit to its end and clears the day; or, when the parent says that it follows a kill, only starts again.
    void clearTheWork() {
        Reporter reporter;
        if (reporter.found("restart?") != 0) {
            ChildApp::moveIn(device, settings);
            startApp();
            return;
        }
        const QString name = startOnTheSite();
        loadList();
        selectVisit(name);
        ScriptedVisit script(app->context().injector);
        for (qsizetype step = 0; step < script.stepCount(); ++step)
            script.take(step);
        reporter.found("worked");
        bus().dispatch(SetDataEvent::CLEAR_DATA);
        reporter.stored("cleared");
    }

    /// Gives the microseconds that the clear took, or none when the kill came first.
    std::optional<qint64> clearOnce(const Fate& fate) {
        Site site;
        ChildApp child(site.folder.path(), site.portal.baseUrl());
        const QString documents = ChildApp::documentsIn(site.folder.path());
        const auto photos = [&] { return filesBelow(documents).filter(".jpg").size(); };
        const auto failed = [&] {
            ADD_FAILURE() << child.printed().toStdString();
            return std::nullopt;
        };
        if (!child.nextReport())
            return failed();
        child.tell(QString("%1 %2").arg(fate.reports).arg(fate.delay));
        if (!child.nextReport())
            return failed();
        child.tell("0");
        if (!child.nextReport())
            return failed();
        const qsizetype taken = photos();
        EXPECT_GT(taken, 0);
        child.tell("0");

        const std::optional<QString> cleared = child.nextReport();
        while (child.nextReport()) {
        }
        const QStringList filled = _checkDatabase(documents + '/' + ServiceConfigUtil::LOCAL_FOLDER);
        if (cleared) {
            // The kill may still come before the child ends.
            EXPECT_TRUE(child.hasPassed() || child.wasKilled()) << child.printed().toStdString();
            EXPECT_THAT(filled, IsEmpty());
            EXPECT_EQ(photos(), 0);
            return cleared->section(' ', 0, 0).toLongLong();
        }
        EXPECT_TRUE(child.wasKilled()) << child.printed().toStdString();
        if (filled.isEmpty()) {
            ++tally["kills once the rows had gone"];
            tally["kills that left photos"] += photos() > 0 ? 1 : 0;
            // The day counts as cleared, so only the start-up can take what the kill left.
            ChildApp restart(site.folder.path(), site.portal.baseUrl());
            restart.nextReport();
            restart.tell("-1 0");
            restart.nextReport();
            restart.tell("1");
            while (restart.nextReport()) {
            }
            EXPECT_TRUE(restart.hasPassed()) << restart.printed().toStdString();
            EXPECT_EQ(photos(), 0) << "Photos of no visit outlived a restart";
        } else {
            EXPECT_EQ(filled, workTables()) << "Half cleared";
            EXPECT_EQ(photos(), taken) << "A visit that is kept lost photos";
            ++tally["kills before the rows went"];
        }
        return std::nullopt;
    }

    void watchAnUndisturbedRun() {
        Site site;
        ChildApp child(site.folder.path(), site.portal.baseUrl());
        ASSERT_TRUE(child.nextReport()) << child.printed().toStdString();
        child.tell("-1 0\n0");
        while (const std::optional<QString> report = child.nextReport()) {
            _durations << report->section(' ', 0, 0).toLongLong();
            _states << report->section(' ', 1);
        }
        ASSERT_TRUE(child.hasPassed()) << child.printed().toStdString();
        ASSERT_EQ(QStringList(_states).removeDuplicates(), 0) << "A step left no trace";

        _parts = uploadPartsOf(site.portal.accepted());
        // Seven forms, the questions, a photo and the signature, twice; and the payroll.
        ASSERT_EQ(_parts.size(), 21);
        site.reached = _states.size() - 1;
        checkDevice(site);
    }

    Fate drawFate(const Site& site, QRandomGenerator& random) const {
        const int reports = random.bounded(LONGEST_LIFE);
        // Before its first report the child is starting up.
        const qsizetype next = reports == 0 ? 0 : std::min(site.reached + reports, _states.size() - 1);
        return {reports, qint64(random.generateDouble() * double(_durations[next]))};
    }

    void run(Site& site, const Fate& fate) {
        ChildApp child(site.folder.path(), site.portal.baseUrl());
        ASSERT_TRUE(child.nextReport()) << child.printed().toStdString();
        child.tell(QString("%1 %2").arg(fate.reports).arg(fate.delay));

        bool started = false;
        while (const std::optional<QString> report = child.nextReport()) {
            const QString state = report->section(' ', 1);
            if (state == UNLISTED) {
                site.ended = true;
            } else if (started || state != _states[site.reached]) {
                ASSERT_EQ(state, _states.value(site.reached + 1))
                    << (started ? "Going on from " : "After a restart from ") << _states[site.reached].toStdString();
                ++site.reached;
                tally["steps stored but not yet reported"] += started ? 0 : 1;
            }
            if (!std::exchange(started, true))
                child.tell(QString::number(site.reached));
        }
        site.ended = site.ended || _states[site.reached] == DELETED;

        ASSERT_TRUE(child.wasKilled() || child.hasPassed()) << child.printed().toStdString();
        ASSERT_FALSE(child.printed().contains("Failure")) << child.printed().toStdString();
        if (child.wasKilled() && !site.ended) {
            ++kills;
            site.killedIn[site.reached + 1] += started ? 1 : 0;
            ++tally[started ? _phaseOf(site.reached + 1) : "kills while starting"];
        }
        checkDevice(site);
    }

    void checkDevice(const Site& site) {
        const QString documents = ChildApp::documentsIn(site.folder.path());
        const QStringList photos = filesBelow(documents).filter(".jpg");
        for (const QString& path : photos) {
            if (path.endsWith(".jpg")) {
                EXPECT_TRUE(ScriptedVisit::photos().contains(FileUtil::readFile(path))) << path.toStdString();
            }
        }

        const QStringList filled = _checkDatabase(documents + '/' + ServiceConfigUtil::LOCAL_FOLDER);
        if (_states[site.reached] == DELETED) {
            EXPECT_THAT(filled + photos, IsEmpty());
        } else if (site.reached >= _firstSentState()) {
            EXPECT_TRUE(filled.isEmpty() || filled == workTables()) << "Half deleted";
        }
    }

    void checkPortal(const Site& site) {
        QStringList received = uploadPartsOf(site.portal.accepted());
        for (qsizetype part = 0; part < _parts.size(); ++part) {
            EXPECT_LE(received.count(_parts[part]), 1 + site.killedIn.value(_firstSentState() + part))
                << "Sent again, though not in flight at a kill: " << _parts[part].toStdString();
        }
        tally["parts in flight that arrived again"] += int(received.removeDuplicates());
        EXPECT_EQ(received, _parts);
        ++tally["visits finished"];
    }

    int kills = 0;
    std::map<std::string, int> tally;

private:
    qsizetype _firstSentState() const { return _states.size() - 1 - _parts.size(); }

    const char* _phaseOf(qsizetype state) const {
        if (state < _firstSentState())
            return "kills while working";
        return _states[state] == DELETED ? "kills while deleting" : "kills while uploading";
    }

    /// Gives the tables that hold work. Reads a copy, since the recovery of the real one is the app's job.
    static QStringList _checkDatabase(const QString& folder) {
        const QTemporaryDir copy;
        if (!QFile::copy(folder + "dravlin.db", copy.filePath("dravlin.db")))
            return {};
        QFile::copy(folder + "dravlin.db-wal", copy.filePath("dravlin.db-wal"));
        QFile::copy(folder + "dravlin.db-journal", copy.filePath("dravlin.db-journal"));

        const auto forget = qScopeGuard([] { QSqlDatabase::removeDatabase("copy"); });
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "copy");
        database.setDatabaseName(copy.filePath("dravlin.db"));
        EXPECT_TRUE(database.open());
        const auto valueOf = [&](const QString& sql) {
            QSqlQuery query(sql, database);
            return query.next() ? query.value(0).toString() : QString();
        };
        EXPECT_EQ(valueOf("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(valueOf("SELECT action || ': ' || errorMessage FROM errors"), "");
        QStringList filled = workTables();
        filled.removeIf([&](const QString& table) { return valueOf("SELECT id FROM " + table).isEmpty(); });
        return filled;
    }

    QStringList _states;
    QList<qint64> _durations;
    QStringList _parts;
};

} // namespace

TEST_F(KillTest, NothingStoredIsLostAndOnlyThePartInFlightArrivesTwice) {
    if (ChildApp::isThisProcess())
        return playTheApp();

    ASSERT_NO_FATAL_FAILURE(watchAnUndisturbedRun());
    const int wanted = stressSetting("DRAVLIN_STRESS_KILLS", 15);
    QRandomGenerator random(stressSeed());
    while (kills < wanted) {
        Site site;
        while (!site.ended) {
            SCOPED_TRACE(testing::Message() << "Seed " << stressSeed() << ", after " << kills << " kills");
            run(site, kills < wanted ? drawFate(site, random) : Fate{});
            if (HasFailure())
                return;
        }
        checkPortal(site);
    }
    for (const auto& [what, count] : tally)
        std::cout << count << ' ' << what << '\n';
}

TEST_F(KillTest, AClearCutShortLeavesTheVisitWholeOrGone) {
    if (ChildApp::isThisProcess())
        return clearTheWork();

    const std::optional<qint64> took = clearOnce({});
    ASSERT_TRUE(took);
    const int wanted = stressSetting("DRAVLIN_STRESS_KILLS", 15);
    QRandomGenerator random(stressSeed());
    for (int kill = 0; kill < wanted && !HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "Seed " << stressSeed() << ", kill " << kill);
        // Most kills fall early: the rows go in a small part of the clear, and the files and the compaction take the
        // rest.
        clearOnce({2, qint64(std::pow(random.generateDouble(), 4) * double(*took))});
    }
    for (const auto& [what, count] : tally)
        std::cout << count << ' ' << what << '\n';
}
