// Every request of a visit meets the fault first, and gets through only when the rep has been told and tries again.

#include "models/ApplicationStateModel.h"
#include "models/DocumentFetcher.h"
#include "models/ScheduleUpload.h"
#include "models/SchedulesModel.h"
#include "models/SelectedDocumentModel.h"
#include "platform/Dialogs.h"
#include "services/local/DatabaseConnection.h"
#include "services/remote/PortalTransport.h"
#include "stress/Evidence.h"
#include "stress/ScriptedVisit.h"
#include "stress/VisitOnScreens.h"
#include "support/DatabaseFault.h"
#include "support/FinishedVisit.h"
#include "vos/DocVO.h"
#include "vos/RescheduleDataVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ViewTitles.h"

#include <QSignalSpy>

namespace {

using portal::Fault;
using portal::When;

class NetworkTest : public VisitOnScreens, public testing::WithParamInterface<Fault> {
protected:
    using Step = std::function<void()>;

    NetworkTest() { portal.setDelay(1ms); }

    /// `ask` makes the request, and `askAgain` does what the screen offers after a failure. An outcome that the portal
    /// did not accept counts only where `saysNotDone` holds: the rep was told that it did not count.
    void meet(const QString& action, const Step& ask, const Step& askAgain, const std::function<bool()>& isDone,
              const std::function<bool()>& saysNotDone = {}) {
        SCOPED_TRACE(action.toStdString());
        const int before = portal.last(action).number;
        portal.fail(action, GetParam());
        ask();
        waitFor(action, [&] { return portal.last(action).number > before; });
        endTheWait();
        waitFor("an outcome or a text for " + action, [&] { return isDone() || isTold(); });
        if (!isDone()) {
            EXPECT_TRUE(GetParam() != Fault::Delay && GetParam() != Fault::Hold) << "A late reply is no failure";
            EXPECT_TRUE(canLeave()) << "No way back from " << currentView().toStdString();
            askAgain();
            waitFor("the second " + action, isDone);
        }
        EXPECT_TRUE(portal.last(action).accepted() || (saysNotDone && saysNotDone())) << "Taken for done";
        settle();
    }

    void meet(const QString& action, const Step& ask, const std::function<bool()>& isDone) {
        meet(action, ask, ask, isDone);
    }

    void endTheWait() {
        if (GetParam() == Fault::Silence)
            device.clock.advance(PortalTransport::TIMEOUT);
        portal.release();
    }

    /// An error text or a notice, or a web page that says it could not be loaded.
    bool isTold() const {
        const QList<QQuickItem*> labels = findAll("errorLabel") + findAll("noticeLabel");
        return isShown("reloadButton") || std::ranges::any_of(labels, [](const QQuickItem* label) {
                   return !label->property("text").toString().trimmed().isEmpty();
               });
    }

    /// A web page or a document is shown as it comes, and so is a page in its place: only https rules that out.
    static constexpr char SHOWN_AS_IT_COMES[] = "A page in the place of a web page or a document is shown for it";

    /// The sign-in is where the app begins, and the terms must be accepted to go on; every other screen has a way back.
    bool canLeave() {
        return currentView() == "LoginView" || currentView() == "MobileTermsAndConditionsView" ||
               (isShown("homeButton") && isEnabled("homeButton"));
    }

    std::function<bool()> isOn(const QString& view) {
        return [this, view] { return currentView() == view; };
    }

    Step tapping(const QString& name) {
        return [this, name] { tap(name); };
    }

    /// A step of the work order whose screen first asks for its data.
    void meetOnOpening(const QString& action, const QString& step, const std::function<bool()>& hasData) {
        const auto open = [&] { summary.openStep(step); };
        const auto reopen = [&] {
            tap("homeButton");
            open();
        };
        meet(action, open, reopen, hasData);
    }

    /// A document that the rep fetches again, on the visit's own list of documents.
    void fetchFromTheSummary(const SchedulePtr& visit, const DocPtr& doc) {
        get<ApplicationStateModel>().popAll(ViewTitles::SCHEDULE_LIST_VIEW);
        list.waitUntilIdle();
        list.tapVisit(visit);
        summary.open();
        tap("materialsGroup");
        tapText(doc->trainName);
    }

    /// The first that a download keeps on the device.
    DocPtr keptDocumentOf(const SchedulePtr& visit) {
        return *std::ranges::find_if(visit->details->trainingDocs, &DocVO::isDownloadType);
    }

    /// The parts that would not be sent after a restart.
    qsizetype markedParts() {
        const auto count = [this](const char* rows) {
            return runSql(get<DatabaseConnection>(), QString("SELECT id FROM ") + rows).size();
        };
        return count("forms WHERE submitted") + count("planograms WHERE questionsSubmitted") +
               count("schedules WHERE payrollSubmitted") + filesBelow(documentsPath({})).filter("Uploaded").size();
    }

    QStringList distinctParts(const QList<portal::Request>& requests) {
        QStringList parts = uploadPartsOf(requests);
        parts.removeDuplicates();
        return parts;
    }
};

} // namespace

TEST_P(NetworkTest, SigningInAndTheList) {
    launch();
    const portal::Rep rep = portal.demoRep();
    meet(
        Config::ACTION_LOGIN, [&] { entry.submitLogin(rep.email, rep.password); }, tapping("submitButton"),
        isOn("MobileTermsAndConditionsView"));
    // A refusal without a word lets the rep work, and says that the terms come back at the next sign-in.
    const QSignalSpy toasts(&get<Dialogs>(), &Dialogs::toastRequested);
    meet(Config::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS, tapping("acceptButton"), tapping("acceptButton"),
         isOn("MainMenuView"), [&] { return !toasts.isEmpty(); });

    const auto& schedules = get<SchedulesModel>();
    meet(
        Config::ACTION_LIST_OF_SCHEDULES, [&] { entry.openFromMenu("Schedules"); }, tapping("refreshButton"),
        [&] { return schedules.list() && !schedules.list()->isEmpty(); });

    const SchedulePtr visit = listedVisit("quick");
    meet(
        Config::ACTION_SCHEDULES_DETAILS, [&] { list.tapVisit(visit); }, tapping("retryButton"),
        [&] { return visit->availableOffline; });
}

TEST_P(NetworkTest, TheTermsPage) {
    if (GetParam() == Fault::WifiPage)
        GTEST_SKIP() << SHOWN_AS_IT_COMES;
    launch();
    const portal::Rep rep = portal.demoRep();
    meet(
        Config::HTML_MOBILE_TERMS, [&] { entry.submitLogin(rep.email, rep.password); }, tapping("reloadButton"),
        [&] { return isEnabled("acceptButton"); });
}

TEST_P(NetworkTest, TheNearbyList) {
    launchSignedIn();
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    const auto& schedules = get<SchedulesModel>();
    const auto switchBack = [&] {
        tap("locationOnButton");
        tap("locationOffButton");
    };
    meet(Config::ACTION_LIST_OF_LOCAL_SCHEDULES, tapping("locationOffButton"), switchBack,
         [&] { return schedules.localList() && !schedules.localList()->isEmpty(); });
}

/// The terms come with the dates, for a confirmation as for a move. A restart forgets them, so that both fetch them.
TEST_P(NetworkTest, TheReschedule) {
    for (const QString choice : {"confirmScheduleButton", "rescheduleButton"}) {
        SCOPED_TRACE(choice.toStdString());
        launchSignedIn();
        entry.openFromMenu("Schedules");
        list.waitUntilIdle();
        const SchedulePtr visit = listedVisit("unconfirmed");
        list.tapVisit(visit);
        waitForView("ReschedulePartOneView");
        const auto chooseAgain = [&] {
            tap("homeButton");
            tap(choice);
        };
        meet(Config::ACTION_GET_RESCHEDULE_VALUES, tapping(choice), chooseAgain,
             [&] { return visit->rescheduleData != nullptr; });
    }

    steps.fillInReschedule("Weather");
    tap("submitButton");
    waitFor("the terms", [&] { return currentView() == "ReschedulePartThreeView" && isEnabled("acceptButton"); });
    if (GetParam() != Fault::Garbage) {
        meet(Config::ACTION_SET_RESCHEDULE, tapping("acceptButton"), isOn("SummaryView"));
        return;
    }
    // The portal moves the visit, and its reply cannot be read: the list fetched after it shows the move, which is
    // taken without being offered again.
    portal.fail(Config::ACTION_SET_RESCHEDULE, GetParam());
    tap("acceptButton");
    waitFor("the list after the move", [&] { return currentView() == "SummaryView"; });
    EXPECT_EQ(portal.requests(Config::ACTION_SET_RESCHEDULE).size(), 1);
    EXPECT_EQ(portal.accepted(Config::ACTION_SET_RESCHEDULE).size(), 1);
}

TEST_P(NetworkTest, TheDownloadRun) {
    if (GetParam() == Fault::WifiPage)
        GTEST_SKIP() << SHOWN_AS_IT_COMES;
    launchSignedIn();
    entry.openFromMenu("Schedules");
    list.waitUntilIdle();
    const auto& documents = get<SelectedDocumentModel>();
    const auto downloading = [&](const SchedulePtr& visit) { return [&, visit] { list.download({visit}); }; };

    const SchedulePtr forms = listedVisit("forms");
    meet(Config::ACTION_SCHEDULES_DETAILS, downloading(forms), [&] { return forms->availableOffline; });

    // Once the details are in, the run goes on to the documents, which the rep may then fetch one by one.
    for (const auto& [action, name] :
         {std::pair<QString, QString>{Config::ACTION_READ_DOC, "steps"}, {portal::DOWNLOAD, "questions"}}) {
        const SchedulePtr visit = listedVisit(name);
        meet(
            action, downloading(visit), [&] { fetchFromTheSummary(visit, keptDocumentOf(visit)); },
            [&] { return visit->availableOffline && documents.isDocLoaded(keptDocumentOf(visit)); });
        get<ApplicationStateModel>().popAll(ViewTitles::SCHEDULE_LIST_VIEW);
        list.waitUntilIdle();
    }
}

TEST_P(NetworkTest, TheDocumentsAndTheStepsBeforeTheWork) {
    if (GetParam() == Fault::WifiPage)
        GTEST_SKIP() << SHOWN_AS_IT_COMES;
    launchSignedIn();
    const SchedulePtr visit = selectVisit("steps");
    summary.open();
    tap("materialsGroup");
    for (const auto& [action, name] : {std::pair<QString, QString>{Config::ACTION_READ_DOC, "Ladder Safety"},
                                       {portal::DOWNLOAD, "Kit Parts List"}}) {
        device.links.opened.clear();
        meet(
            action, [this, &name = name] { tapText(name); }, [&] { return !device.links.opened.isEmpty(); });
    }
    tap("homeButton");

    meetOnOpening(Config::ACTION_GET_CONFIRM_PRECALL_DATA, "Precall", [&] { return visit->precallData != nullptr; });
    steps.fillInPrecall("Glenn Okafor", "Store Manager");
    meet(Config::ACTION_CONFIRM_PRECALL, tapping("submitButton"), [&] { return visit->precallComplete; });

    meetOnOpening(Config::ACTION_GET_CONFIRM_COMPONENTS_DATA, "Components",
                  [&] { return visit->componentsData != nullptr; });
    meet(Config::ACTION_CONFIRM_COMPONENTS, tapping("confirmButton"), [&] { return visit->shipPopKitComplete; });

    summary.openStep("IVR Checkin From Store");
    meet(
        Config::ACTION_CONFIRM_IVR, [&] { steps.checkIn(2); }, tapping("confirmButton"),
        [&] { return visit->ivrComplete; });
    waitForView("SummaryView");
}

TEST_P(NetworkTest, EachPartOfTheUpload) {
    portal::VisitSize size = ScriptedVisit::size();
    size.planograms = 1;
    const QString name = portal.addVisit(size).name;
    launchSignedIn();
    selectVisit(name);
    finishSelectedVisit(app->context().injector);
    summary.open();

    portal.fail(portal::ANY_ACTION, GetParam(), When::always());
    int seen = portal.last().number;
    summary.complete();

    const auto& upload = get<ScheduleUpload>();
    int failures = 0;
    const auto hasStopped = [&] { return upload.state() != ScheduleUpload::State::Running; };
    while (upload.state() != ScheduleUpload::State::Done) {
        waitFor("a part or a stop", [&] { return hasStopped() || portal.last().number > seen; });
        if (std::exchange(seen, portal.last().number) < portal.last().number && portal.last().fault == GetParam())
            endTheWait();
        if (upload.state() != ScheduleUpload::State::Failed)
            continue;

        SCOPED_TRACE(portal.last().summary().toStdString());
        settle();
        ASSERT_TRUE(isTold());
        ASSERT_LT(++failures, 12) << "No way forward";
        EXPECT_FALSE(isEnabled("completeButton"));
        EXPECT_EQ(markedParts(), distinctParts(portal.requests()).size() - 1) << "All but the one that failed";

        portal.fail(portal::ANY_ACTION, Fault::Delay); // Lets one request through.
        if (failures % 2 == 0) {
            tapText("Retry");
        } else {
            tap("homeButton");
            summary.complete();
        }
    }

    // Seven forms, the questions, a photo, the signature and the payroll.
    EXPECT_EQ(distinctParts(portal.accepted()).size(), 11);
    EXPECT_EQ(uploadPartsOf(portal.requests()).size(), 11 + failures) << "Sent again only at the rep's word";
    EXPECT_EQ(failures, GetParam() == Fault::Delay || GetParam() == Fault::Hold ? 0 : 11);
    portal.behave();
    signoff.finishUpload();
    EXPECT_EQ(markedParts(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachFault, NetworkTest, testing::ValuesIn([] {
                             std::vector<Fault> faults;
                             for (const QString& name : portal::faultNames())
                                 faults.push_back(*portal::faultNamed(name));
                             return faults;
                         }()),
                         [](const auto& each) {
                             return portal::faultName(each.param).replace('-', '_').toStdString();
                         });
