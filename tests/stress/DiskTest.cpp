// Every write of a visit fails first. The rep must be told, the device must hold what it held, and the same tap must
// work once the disk does.

#include "models/DocumentFetcher.h"
#include "models/ScheduleUpload.h"
#include "models/SelectedPlanogramModel.h"
#include "services/local/DatabaseConnection.h"
#include "stress/Evidence.h"
#include "stress/VisitOnScreens.h"
#include "support/DatabaseFault.h"
#include "support/FinishedVisit.h"
#include "vos/AnswerVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleVO.h"
#include "vos/SummaryVO.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <sys/resource.h>

#include <csignal>

namespace {

enum class Failure {
    FileSystem, ///< The kernel refuses every write to a file, the database's too.
    Database,   ///< Files can be written, and no row.
    LastRow,    ///< All goes well until the step's last table.
};

// The value is the index: LastRow is 2 and takes the third text. A new failure needs its name at
// the same place, or at() throws.
std::string nameOf(const testing::TestParamInfo<Failure>& failure) {
    return std::array{"FileSystem", "Database", "LastRow"}.at(std::size_t(failure.param));
}

// Holds the file size limit of the whole process down for as long as it lives, so files that the
// test itself writes in that time are cut off as well.
class [[nodiscard]] RefusedWrites {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the call fails with EFBIG, and the app gets an error that it can report.
    RefusedWrites() : _onExcess(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // A few bytes get through, as when the disk fills up in the middle of a file.
        const rlimit few{16, _limit.rlim_max};
        // Only the soft limit goes down. A process without privileges may not raise a hard limit
        // again, so a lowered one would outlast this object.
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &few), 0);
    }
    // The limit goes back first. In the other order a write in between would meet the low limit
    // with the old action of the signal, which may end the process.
    ~RefusedWrites() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _onExcess);
    }
    Q_DISABLE_COPY_MOVE(RefusedWrites)

private:
    rlimit _limit{};
    void (*_onExcess)(int);
};

class DiskTest : public VisitOnScreens, public testing::WithParamInterface<Failure> {
protected:
    using Step = std::function<void()>;

    void SetUp() override { launchSignedIn(); }

    // Runs the step with the fault in place and lifts it on return. A step that starts work in the
    // background must wait for the outcome itself, or the write may come when the disk is sound
    // again. lastTable counts under LastRow alone.
    void whileFailing(const QString& lastTable, const Step& step) {
        if (GetParam() == Failure::FileSystem) {
            const RefusedWrites fault;
            step();
        } else {
            auto& database = get<DatabaseConnection>();
            const auto fault = GetParam() == Failure::Database ? DatabaseFault::readOnly(database)
                                                               : DatabaseFault::writesTo(database, lastTable);
            step();
        }
    }

    // Takes one write through failure and success. The two steps differ where the app offers
    // another way to try again, as with a visit that is first opened by a tap on the list and then
    // by retryButton.
    void write(const QString& what, const QString& lastTable, const Step& step, const Step& stepAgain) {
        SCOPED_TRACE(what.toStdString());
        // A text left over from an earlier write would end the wait below at once and prove
        // nothing.
        ASSERT_FALSE(isTold());
        const QStringList before = stored();
        whileFailing(lastTable, [&] {
            step();
            waitFor("a text about " + what, [this] { return isTold(); });
        });
        // Read after the fault has been lifted, so a row or a photo that a half done write left
        // behind shows up as a difference.
        EXPECT_EQ(stored(), before);
        stepAgain();
        waitFor(what + " to be stored", [&] { return stored() != before; });
        settle();
    }

    void write(const QString& what, const QString& lastTable, const QString& button) {
        write(what, lastTable, tapping(button), tapping(button));
    }

    Step tapping(const QString& name) {
        return [this, name] { tap(name); };
    }

    Step tappingText(const QString& text) {
        return [this, text] { tapText(text); };
    }

    bool isTold() const {
        const QList<QQuickItem*> labels = findAll("errorLabel") + findAll("errorText") + findAll("scanErrorLabel");
        // The wording decides: a text such as "It could not be stored" counts, while one without "
        // not be " leaves the wait to run out.
        return std::ranges::any_of(
            labels, [](const QQuickItem* label) { return label->property("text").toString().contains(" not be "); });
    }

    /// Every row of work, and every photo and document.
    QStringList stored() {
        QStringList lines;
        for (const QString& table : workTables()) {
            for (QSqlQuery rows("SELECT * FROM " + table, *get<DatabaseConnection>().connection()); rows.next();) {
                QString line = table;
                for (int column = 0; column < rows.record().count(); ++column) {
                    const QByteArray value = rows.value(column).toByteArray();
                    line += ' ' + (value.size() > 40 ? digestOf(value) : QString::fromUtf8(value));
                }
                lines << line;
            }
        }
        for (const QString folder : {Config::PLANOGRAMS_LOCAL_FOLDER, Config::TRAINING_DOCS_LOCAL_FOLDER}) {
            for (const QString& path : filesBelow(documentsPath(folder)))
                lines << path + ' ' + digestOfFile(path);
        }
        return lines;
    }

    // Goes to the first planogram of the visit, so the visit must have at least one, and its
    // details must be there once it is selected.
    void openPlanogram(const QString& visit) {
        const SchedulePtr schedule = selectVisit(visit);
        summary.open();
        summary.openStep("Planograms");
        planogram.openPlanogram(schedule->details->planograms.constFirst()->planoDescription);
    }

    const QImage scene = markedPicture({64, 48});
};

} // namespace

TEST_P(DiskTest, TheDetailsAndTheForms) {
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    write(
        "the details", "schedules", [&] { list.tapVisit(listedVisit("forms")); }, tapping("retryButton"));
    openPlanogram("forms");

    tapText("Orders");
    forms.countItem("Lamb", 6);
    tap("acceptButton");
    write("an order", "schedules", "yesButton");

    tapText("Inventory");
    tap("skipButton");
    tapText("Manager declined");
    write("a skip", "schedules", "acceptButton");

    tapText("MUPC Level Audit");
    tapText("Dental");
    planogram.answerAll({"Endcap"});
    planogram.answer("3");
    // Both answers of the item reach the table with this one tap. The check after the restart
    // expects two rows, so a failed try that kept its own would make four.
    write("an item's answers", "answers", "endButton");

    forms.jumpToForm(FormVO::SCAN_SCREEN_LABEL);
    forms.typeScans({"471230010105"});
    // The scan is typed again as a whole. One other scan is stored already, so two rows at the end
    // mean that the failed try added none.
    const Step scanOne = [&] { forms.typeScans({"471230010235"}); };
    write("a scan", "scans", scanOne, scanOne);

    // What was tried twice is there once, also after a restart.
    forms.launchOnPlanogram();
    EXPECT_EQ(forms.formOf(FormVO::ORDERS_LABEL)->toSendData().value("order_quantity2"), "6");
    EXPECT_TRUE(forms.formOf(FormVO::INVENTORY_LABEL)->skipReason);
    EXPECT_THAT(runSql(get<DatabaseConnection>(), "SELECT label FROM answers"), ElementsAre("Endcap", "3"));
    EXPECT_EQ(runSql(get<DatabaseConnection>(), "SELECT scan FROM scans").size(), 2);
}

// The portal has taken a step that the device cannot record: the rep is told there, and nothing is sent twice.
TEST_P(DiskTest, TheStepsBeforeTheWork) {
    struct Case {
        QString row;
        Step fillIn;
        QString button;
        QString action;
        bool ScheduleState::*done;
    };
    const SchedulePtr visit = selectVisit("steps");
    summary.open();
    for (const auto& [row, fillIn, button, action, done] :
         {Case{"Precall", [&] { steps.fillInPrecall("Glenn Okafor", "Store Manager"); }, "submitButton",
               Config::ACTION_CONFIRM_PRECALL, &ScheduleState::precallComplete},
          Case{"Components", [] {}, "confirmButton", Config::ACTION_CONFIRM_COMPONENTS,
               &ScheduleState::shipPopKitComplete},
          Case{"IVR Checkin From Store", [&] { choose("calloutButton", "2"); }, "confirmButton",
               Config::ACTION_CONFIRM_IVR, &ScheduleState::ivrComplete}}) {
        SCOPED_TRACE(row.toStdString());
        summary.openStep(row);
        fillIn();
        whileFailing("schedules", [&] {
            // The tap sends the step to the portal, which still works: the file size limit does
            // not apply to sockets, and the database faults touch only the device.
            tap(button);
            waitFor("a text about the step", [this] { return isTold(); });
        });
        // The flag stands in memory although its row was refused, because the portal has accepted
        // the step.
        EXPECT_TRUE((*visit).*done);
        EXPECT_FALSE(item(button)->isEnabled()) << "It could be sent again";
        tap("homeButton");
        waitForView("SummaryView");
    }
    for (const QString action :
         {Config::ACTION_CONFIRM_PRECALL, Config::ACTION_CONFIRM_COMPONENTS, Config::ACTION_CONFIRM_IVR})
        EXPECT_EQ(portal.requests(action).size(), 1) << action.toStdString();
}

TEST_P(DiskTest, TheAnswersThePhotosTheSignoffAndThePayroll) {
    openPlanogram(portal.addVisit({.questions = 2, .photos = 1}).name);
    planogram.openQuestions();
    planogram.answerAll({"Yes"});
    write(
        "an answer", "answers", [&] { planogram.answer("No"); }, tapping("retryButton"));
    planogram.end();

    waitForView("SignoffView");
    signoff.enterManager("Dana Ruiz");
    signoff.enterDateAndMinutes(5);
    write("the signoff", "schedules", "completeButton");

    // Two photos are saved and one is discarded. Three images at the portal would mean that the
    // discarded one was sent, or that a failed try left a copy.
    planogram.openPhotos();
    planogram.savePhoto(scene);
    tap("cameraButton");
    takePicture(scene);
    item("saveButton");
    write("a photo", "schedules", "saveButton");
    tap("thumbnail");
    write("a discarded photo", "schedules", "discardButton");
    tap("completeButton");

    summary.open();
    const Step skip = [&] { summary.toggleSkipPayroll(); };
    write("a skipped payroll", "schedules", skip, skip);
    // The refused toggle and the stored one leave the payroll skipped; this third one takes the
    // skip back, so that the payroll can be allocated below.
    skip();
    summary.openStep("Payroll");
    payroll.allocate("Dana", 5);
    payroll.accept();
    write("the payroll", "schedules", "yesButton");

    summary.open();
    summary.complete();
    signoff.finishUpload();
    EXPECT_EQ(portal.last(Config::ACTION_SUBMIT_QUESTIONS_WORKORDER).value("question_response2"), "No");
    EXPECT_EQ(portal.accepted(Config::ACTION_UPLOAD_IMAGE).size(), 2);
}

TEST_P(DiskTest, ADocumentAndAPhotoAnswer) {
    // A document is a file and no row, so only the full disk keeps it off the device.
    if (GetParam() == Failure::FileSystem) {
        // The portal keeps the documents back while the visit is opened, so that they are still to come.
        portal.fail(portal::DOWNLOAD, portal::Fault::Http500, portal::When::always());
        selectVisit("steps");
        summary.open();
        // The portal may recover only once the fetcher has no document in hand. A download still
        // under way could otherwise store the document before the tap does.
        waitFor("the documents", [this] { return !get<DocumentFetcher>().current(); });
        portal.behave();
        tap("materialsGroup");
        write("a document", "", tappingText("Kit Parts List"), tappingText("Kit Parts List"));
        // Two taps and one opened link: the failed try must not have opened a document.
        EXPECT_THAT(device.links.opened, testing::SizeIs(1));
        tap("homeButton");
    }

    openPlanogram("questions");
    planogram.openQuestions();
    planogram.answerAll({"Yes", "6:15", "No", "Dana", "25", "24", "3.49", "0042"});
    planogram.answerAll({*get<SelectedPlanogramModel>().currentQuestion()->answers.last()->label});
    // The camera's own file is written before the disk fails.
    tap("cameraButton");
    takePicture(scene);
    write("a photo answer", "answers", "acceptButton");
    tap("nextButton");

    forms.launchOnPlanogram("questions");
    EXPECT_THAT(get<SelectedPlanogramModel>().images(), testing::SizeIs(1))
        << "One picture, however often it was tried";
}

TEST_P(DiskTest, TheMassSignoff) {
    for (const QString name : {"cards", "snacks"}) {
        selectVisit(name);
        finishSelectedVisit(app->context().injector, Stage::SignoffSkipped);
    }
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    tap("massApproveButton");
    signoff.chooseForMassSignoff(portal.visit("cards").store.name, {0, 1});
    tap("signoffButton");
    waitForView("MassSignoffView");
    signoff.enterManager("Dana Ruiz");
    // One tap signs off both visits. The comparison covers the rows of both, so a signoff stored
    // for one alone would show.
    write("the mass signoff", "schedules", "completeButton");

    launchSignedIn();
    for (const QString name : {"cards", "snacks"})
        EXPECT_TRUE(listedVisit(name)->summary->readyForPayroll()) << name.toStdString();
}

/// A full disk must not keep the work from the portal, which is also the way to free it.
TEST_P(DiskTest, TheUploadAndTheDeletion) {
    selectVisit(portal.addVisit({.forms = {"pf"}, .items = 1}).name);
    finishSelectedVisit(app->context().injector);
    summary.open();
    summary.showWorkOrder();

    // Parts that are sent stay sent in memory: after the photo has failed, the retry sends it and nothing before it.
    whileFailing("schedules", [&] {
        portal.fail(Config::ACTION_UPLOAD_IMAGE, portal::Fault::ErrorReply);
        tap("completeButton");
        waitFor("the photo to fail", [&] { return get<ScheduleUpload>().state() == ScheduleUpload::State::Failed; });
        tapText("Retry");
        signoff.waitForUpload();
        settle();
        EXPECT_TRUE(isTold()) << "Not told that a part is marked as sent in memory only";
    });
    // Requests are counted and not only accepted ones, so the photo is in twice, once refused and
    // once taken; a sixth part would mean that one before it was sent again.
    EXPECT_EQ(uploadPartsOf(portal.requests()).size(), 5);

    const QStringList before = stored();
    whileFailing("schedules", [&] {
        tap("completeButton");
        waitForView("UploadCompleteView");
        // This tap asks for the deletion, which touches several tables. Refused at the last of
        // them, it must leave the rows of the others in place too.
        tap("completeButton");
        waitFor("a text about the deletion", [this] { return isTold(); });
    });
    EXPECT_EQ(stored(), before) << "Half deleted";
}

// Six tests by three failures make 18 runs, with names such as
// EachFailure/DiskTest.TheMassSignoff/LastRow.
INSTANTIATE_TEST_SUITE_P(EachFailure, DiskTest,
                         testing::Values(Failure::FileSystem, Failure::Database, Failure::LastRow), nameOf);
