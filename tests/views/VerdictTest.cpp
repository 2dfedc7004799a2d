// Every screen that sends, under each kind of cover and on each road by which its reply can outlive it: nothing goes
// out twice, a refusal is shown on the screen of its own send, and a taken step moves on.

#include "events/ModelUpdateEvent.h"
#include "events/ServiceResponseEvent.h"
#include "events/TrackingEvent.h"
#include "models/DocumentFetcher.h"
#include "models/ScheduleUpload.h"
#include "models/UserModel.h"
#include "services/local/DatabaseConnection.h"
#include "services/remote/PortalReply.h"
#include "services/remote/PortalTransport.h"
#include "support/DatabaseFault.h"
#include "support/FinishedVisit.h"
#include "support/pages/EntryPages.h"
#include "support/pages/SummaryPage.h"
#include "views/VisitRequestTest.h"

namespace {

constexpr QLatin1StringView REFUSAL{"The portal is closed for maintenance."};
const QString LOST =
    QString("Network connection not available to the Internet\n") + SelectedScheduleModel::STEP_UNKNOWN;

enum class Cover {
    Countdown, ///< The clear's countdown, taken off by asking for the extension.
    Warning,   ///< "Turn On Geolocation", as location access goes off and comes back.
    Alert,     ///< The error report, opened over the screen and left by Home.
    None,
};

enum class Road {
    UnderTheCover,   ///< The reply lands while the cover is on top.
    WarningOnReturn, ///< The reply lands under the countdown, and the warning comes as the screen returns.
    AfterHome,       ///< The rep goes Home from the countdown, the reply lands, and the rep opens the screen again.
    AnotherRep,      ///< The rep goes Home and Exit, and another rep signs in while the reply is on its way.
    /// What comes back cannot be the portal's: a store's Wi-Fi page in its place, or, where the portal has taken the
    /// send, bytes that are not text.
    PageInReply,
    LostReply, ///< The portal takes the send, or refuses it, and the connection closes before its reply.
    // Roads on which the verdict is not what the reply says.
    EarlyList,         ///< The move's reply is lost, and a list asked for before the move lands before the one after.
    Unmarked,          ///< Taken under the countdown while the visit's row cannot be written; the countdown goes.
    UnmarkedAfterHome, ///< The same, with the rep gone Home from the countdown, who opens the step again.
    AnotherRepNoReply, ///< As AnotherRep, but no reply comes, and the time-out ends the wait.
    Killed,            ///< The app is killed while the reply is on its way, and started again.
};

class VerdictScreens;
using Step = std::function<void(VerdictScreens&)>;
using Check = std::function<bool(VerdictScreens&)>;

/// A screen that sends.
struct Sender {
    const char* name;
    QString action;        ///< What is held until the road lets it land.
    QString refusedAction; ///< What the portal refuses, when that is not the same.
    Step open;             ///< From a fresh start.
    Step reopen;           ///< From the main menu, after the rep has left it.
    Step send;
    QString sendButton;
    Step refill = [](VerdictScreens&) {}; ///< What the rep chooses again before sending again.
    /// The screen's send was taken, and the rep has been moved on.
    Check movedOn;
    /// A taking that landed after the rep left is kept, and what the rep opens again does not act on it.
    Check keptAfterLeaving;
    QString refusalText = REFUSAL;
    /// A reply that it cannot read may come from a portal that has acted all the same, so only a list fetched after
    /// the send settles it.
    bool settledByList = false;
};

struct Row {
    const Sender* sender;
    Cover cover;
    Road road;
};

/// The screens that send, and the ways to cover, leave and come back to them.
class VerdictScreens : public VisitRequestTest {
public:
    using VisitRequestTest::pages;
    using VisitRequestTest::titles;

    void SetUp() override { launch(); }

    void openStep(const QString& title) {
        visit = selectVisit("steps");
        openScreen(title);
        waitForPortal();
    }

    void openTraining(const QString& visitName) {
        selectVisit(visitName);
        summary.open();
        tap("materialsGroup");
        waitForView("TrainingMaterialsListView");
        waitFor("the documents", [this] { return !get<DocumentFetcher>().current(); });
    }

    void openReschedule() {
        visit = selectVisit("quick");
        summary.open();
        summary.showDetails();
        tap("scheduleButton");
        waitForPortal();
        // The choices of a move that the portal refused are kept for the next.
        if (!visit->selectedDate)
            pages.fillInReschedule("Weather", "Roads closed");
        tap("submitButton");
        waitForView("ReschedulePartThreeView");
        waitForPortal();
    }

    void putOn(Cover cover) {
        if (cover == Cover::Countdown)
            openScreen(ViewTitles::CONFIRM_CLEAR_DATA_VIEW);
        else if (cover == Cover::Alert)
            openScreen(ViewTitles::ERROR_VIEW);
        else
            setLocation(false);
        settle();
    }

    void takeOff(Cover cover) {
        if (cover == Cover::Countdown)
            tap("reqestExtensionButton");
        else if (cover == Cover::Alert)
            tap("homeButton");
        else
            setLocation(true);
        settle();
    }

    void setLocation(bool on) {
        device.location.muted = !on;
        bus().dispatch(ModelUpdateEvent::LOCATION_STATUS_CHANGE, on);
    }

    void openUploadOfAFinishedVisit() {
        visit = selectVisit(portal.addVisit({.planograms = 1, .photos = 1, .forms = {"pf"}, .items = 1}).name);
        finishSelectedVisit(app->context().injector);
        openScreen(ViewTitles::CHECKLIST_VIEW);
    }

    void land() {
        waitFor("the request", [this] { return portal.heldCount() == 1; });
        portal.release();
        waitFor("the reply", [this] {
            return !get<UserModel>().loading() && !get<SelectedScheduleModel>().loading() &&
                   !get<SchedulesModel>().loading() && !get<DocumentFetcher>().current();
        });
        settle();
    }

    QString shownError() { return isShown("errorLabel") ? textOf("errorLabel") : QString(); }

    /// Moves the visit "quick" to the first date on offer, and comes back to move it to the second, while the list
    /// that the first move reloads is held.
    void moveTwice() {
        openReschedule();
        portal.hold(Config::ACTION_LIST_OF_SCHEDULES);
        tap("acceptButton");
        waitForView("SummaryView");
        waitFor("the list after the first move", [this] { return portal.heldCount() == 1; });
        earlyList = portal.last(Config::ACTION_LIST_OF_SCHEDULES);
        portal.hold(Config::ACTION_LIST_OF_SCHEDULES);

        summary.showDetails();
        tap("scheduleButton");
        waitForView("ReschedulePartTwoView");
        tap("newDateCalloutButton");
        tap(findAll("choice", item("newDateList")).value(1));
        choose("reasonCalloutButton", "Weather");
        tap("submitButton");
        waitForView("ReschedulePartThreeView");
        waitFor("the terms", [this] { return isEnabled("acceptButton"); });
    }

    /// Keeps the visit's row from being written while the reply lands.
    void landUnmarked() {
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "schedules");
        land();
    }

    /// Another rep signs in while the first rep's send is on its way, and the first rep comes back after that.
    void changeRepMeanwhile(const Sender& sender, const std::function<void()>& meanwhile) {
        putOn(Cover::Countdown);
        tap("homeButton");
        waitForView("MainMenuView");
        openScreen(ViewTitles::CONFIRM_EXIT_VIEW);
        tap("homeButton");
        waitForView("LoginView");
        {
            EventLog steps(bus(), TrackingEvent::EVENT);
            entry.submitLogin(portal.secondRep().email, portal.secondRep().password);
            // The portal lets the second rep in while the first rep's send is still on its way.
            waitFor("the sign-in's reply", [&] {
                return std::ranges::any_of(steps.events,
                                           [](const TrackingEvent& step) { return step.action == "Login Result"; });
            });
        }
        meanwhile();
        EXPECT_FALSE(shownError().contains(REFUSAL));
        EXPECT_EQ(get<UserModel>().selectedUser()->email, portal.secondRep().email);
        // The first rep, back, finds what the portal said kept with the visit.
        get<ApplicationStateModel>().popAll(ViewTitles::LOGIN_VIEW);
        settle();
        signIn();
        sender.reopen(*this);
    }

    void waitForTheListAfterTheSend() {
        waitFor("the list after the send",
                [this] { return portal.requests(Config::ACTION_LIST_OF_SCHEDULES).size() == 1; });
        waitFor("the visit",
                [this] { return !get<SchedulesModel>().loading() && !get<SelectedScheduleModel>().loading(); });
        settle();
    }

    /// Whether the list fetched after the send, which alone settles such a sender's unread or lost reply, has it taken.
    bool takenByTheListAfterTheSend(const Sender& sender, bool taken);

    void reopenAfterARestart(const Sender& sender);

    SchedulePtr visit;
    portal::Request earlyList;
    SummaryPage summary{*this};
    EntryPages entry{*this};
    QUrl document = QUrl::fromLocalFile(documentsPath("dravlin/training/kit-parts.csv"));
};

bool VerdictScreens::takenByTheListAfterTheSend(const Sender& sender, bool taken) {
    if (!sender.settledByList)
        return false;
    waitForTheListAfterTheSend();
    EXPECT_EQ(portal.requests(sender.action).size(), 1);
    if (taken) {
        EXPECT_TRUE(sender.movedOn(*this));
    }
    return taken;
}

void VerdictScreens::reopenAfterARestart(const Sender& sender) {
    launch();
    signIn();
    sender.reopen(*this);
    settle();
}

class VerdictTest : public VerdictScreens, public testing::WithParamInterface<std::tuple<Row, bool>> {};

QString titleOf(VerdictScreens& test) {
    return test.get<ApplicationStateModel>().currentView();
}

const Sender signInScreen{
    .name = "SignIn",
    .action = ServiceConfigUtil::ACTION_LOGIN,
    .open = [](VerdictScreens&) {},
    .send =
        [](VerdictScreens& test) {
            test.entry.submitLogin(test.portal.demoRep().email, test.portal.demoRep().password);
        },
    .sendButton = "submitButton",
    .movedOn = [](VerdictScreens& test) { return test.currentView() == "MobileTermsAndConditionsView"; },
};

const Sender termsScreen{
    .name = "Terms",
    .action = ServiceConfigUtil::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS,
    .open =
        [](VerdictScreens& test) {
            test.entry.submitLogin(test.portal.demoRep().email, test.portal.demoRep().password);
            test.waitForView("MobileTermsAndConditionsView");
            test.waitFor("the terms", [&] { return test.isEnabled("acceptButton"); });
        },
    .send = [](VerdictScreens& test) { test.tap("acceptButton"); },
    .sendButton = "acceptButton",
    .movedOn = [](VerdictScreens& test) { return test.currentView() == "MainMenuView"; },
};

/// A step of the visit "steps", which the rep opens from the main menu and which goes back there when it is taken.
Sender visitStep(
    const char* name, const QString& title, const QString& action, const QString& button, Step send,
    bool ScheduleState::*done, Step refill = [](VerdictScreens&) {}, bool reopens = false) {
    const Step open = [title](VerdictScreens& test) { test.openStep(title); };
    return {
        .name = name,
        .action = action,
        .open =
            [open](VerdictScreens& test) {
                test.signIn();
                open(test);
            },
        .reopen = open,
        .send = std::move(send),
        .sendButton = button,
        .refill = std::move(refill),
        .movedOn = [done](VerdictScreens& test) { return titleOf(test) == "Main Menu" && test.visit.get()->*done; },
        // The check-in may be made again; the others leave at once, as done.
        .keptAfterLeaving =
            [title, done, reopens](VerdictScreens& test) {
                return test.visit.get()->*done && (titleOf(test) == title) == reopens;
            },
    };
}

const Sender precallScreen = visitStep(
    "Precall", ViewTitles::PRECALL_VIEW, ServiceConfigUtil::ACTION_CONFIRM_PRECALL, "submitButton",
    [](VerdictScreens& test) { test.pages.confirmPrecall("Glenn Okafor", "Store Manager"); },
    &ScheduleState::precallComplete);
const Sender componentsScreen = visitStep(
    "Components", ViewTitles::COMPONENTS_VIEW, ServiceConfigUtil::ACTION_CONFIRM_COMPONENTS, "confirmButton",
    [](VerdictScreens& test) { test.pages.confirmComponents(); }, &ScheduleState::shipPopKitComplete);
const Sender checkInScreen = visitStep(
    "CheckIn", ViewTitles::IVR_VIEW, ServiceConfigUtil::ACTION_CONFIRM_IVR, "confirmButton",
    [](VerdictScreens& test) { test.pages.checkIn(2); }, &ScheduleState::ivrComplete,
    [](VerdictScreens& test) { test.choose("calloutButton", "2"); }, true);

const Sender rescheduleScreen{
    .name = "Reschedule",
    .action = ServiceConfigUtil::ACTION_SET_RESCHEDULE,
    .open =
        [](VerdictScreens& test) {
            test.signIn();
            test.openReschedule();
        },
    .reopen = [](VerdictScreens& test) { test.openReschedule(); },
    .send = [](VerdictScreens& test) { test.tap("acceptButton"); },
    .sendButton = "acceptButton",
    .movedOn = [](VerdictScreens& test) { return test.titles() == QStringList{"Summary"}; },
    // The next move is the rep's to accept: the one taken before it does not pass for it.
    .keptAfterLeaving =
        [](VerdictScreens& test) {
            return titleOf(test) == "Reschedule Part Three" && test.portal.visit("quick").movedTo.isValid();
        },
    .settledByList = true,
};

/// The second of two moves of the visit "quick", the first of which the portal has taken.
const Sender rescheduleAgainScreen{
    .name = "RescheduleAgain",
    .action = ServiceConfigUtil::ACTION_SET_RESCHEDULE,
    .open =
        [](VerdictScreens& test) {
            test.signIn();
            test.moveTwice();
        },
    .send = [](VerdictScreens& test) { test.tap("acceptButton"); },
    .sendButton = "acceptButton",
    .movedOn = [](VerdictScreens& test) { return test.titles() == QStringList{"Summary"}; },
};

const Sender trainingScreen{
    .name = "Training",
    .action = portal::DOWNLOAD,
    .refusedAction = "readDoc",
    .open =
        [](VerdictScreens& test) {
            test.signIn();
            test.openTraining("steps");
        },
    .reopen =
        [](VerdictScreens& test) {
            // Another visit's list neither opens the document nor speaks of it.
            test.openTraining("questions");
            EXPECT_FALSE(test.isShown("errorLabel") || test.isShown("downloadLabel"));
            EXPECT_THAT(test.device.links.opened, testing::IsEmpty());
            test.get<ApplicationStateModel>().popAll(ViewTitles::MAIN_MENU_VIEW);
            test.openTraining("steps");
        },
    .send = [](VerdictScreens& test) { test.tapText("Kit Parts List"); },
    .movedOn = [](VerdictScreens& test) { return test.device.links.opened == QList<QUrl>{test.document}; },
    .keptAfterLeaving =
        [](VerdictScreens& test) {
            return test.device.links.opened.isEmpty() && test.textsOf("messageDisplay").contains("Tap To Open");
        },
    .refusalText = "Kit Parts List could not be downloaded. Tap it to try again.",
};

/// A part of a finished visit's upload, which the upload screen sends as the parts before it are taken.
Sender uploadPart(const char* name, const QString& action, const QString& retryButton) {
    return {
        .name = name,
        .action = action,
        .open =
            [](VerdictScreens& test) {
                test.signIn();
                test.openUploadOfAFinishedVisit();
            },
        .send = [](VerdictScreens& test) { test.openScreen(ViewTitles::UPLOADING_VIEW); },
        .sendButton = retryButton,
        .movedOn =
            [](VerdictScreens& test) { return test.get<ScheduleUpload>().state() != ScheduleUpload::State::Failed; },
    };
}

const Sender orderPart = uploadPart("Order", ServiceConfigUtil::ACTION_SUBMIT_FORM_ORDER, "formRetryButton");
const Sender questionsPart =
    uploadPart("Questions", ServiceConfigUtil::ACTION_SUBMIT_QUESTIONS_WORKORDER, "questionsRetryButton");
const Sender photoPart = uploadPart("Photo", ServiceConfigUtil::ACTION_UPLOAD_IMAGE, "uploadImagesRetryButton");
const Sender payrollPart = uploadPart("Payroll", ServiceConfigUtil::ACTION_CONFIRM_PAYROLL, "payrollRetryButton");

const Row rows[] = {
    {&signInScreen, Cover::Warning, Road::UnderTheCover},
    {&signInScreen, Cover::Countdown, Road::WarningOnReturn},
    {&termsScreen, Cover::Countdown, Road::WarningOnReturn},
    {&termsScreen, Cover::Alert, Road::UnderTheCover},
    {&precallScreen, Cover::Countdown, Road::AfterHome},
    {&precallScreen, Cover::Countdown, Road::AnotherRep},
    {&componentsScreen, Cover::Warning, Road::UnderTheCover},
    {&checkInScreen, Cover::Countdown, Road::WarningOnReturn},
    {&checkInScreen, Cover::Alert, Road::UnderTheCover},
    {&checkInScreen, Cover::Countdown, Road::AfterHome},
    {&checkInScreen, Cover::Countdown, Road::AnotherRep},
    {&rescheduleScreen, Cover::Countdown, Road::AfterHome},
    {&rescheduleScreen, Cover::Warning, Road::UnderTheCover},
    {&trainingScreen, Cover::Countdown, Road::AfterHome},
    {&trainingScreen, Cover::Countdown, Road::WarningOnReturn},
    {&signInScreen, Cover::None, Road::PageInReply},
    {&termsScreen, Cover::None, Road::PageInReply},
    {&precallScreen, Cover::None, Road::PageInReply},
    {&componentsScreen, Cover::None, Road::PageInReply},
    {&checkInScreen, Cover::None, Road::PageInReply},
    {&rescheduleScreen, Cover::None, Road::PageInReply},
    {&orderPart, Cover::None, Road::PageInReply},
    {&questionsPart, Cover::None, Road::PageInReply},
    {&checkInScreen, Cover::None, Road::LostReply},
    {&orderPart, Cover::None, Road::LostReply},
    {&questionsPart, Cover::None, Road::LostReply},
    {&photoPart, Cover::None, Road::LostReply},
    {&payrollPart, Cover::None, Road::LostReply},
    {&rescheduleAgainScreen, Cover::Countdown, Road::EarlyList},
    {&precallScreen, Cover::Countdown, Road::Unmarked},
    {&checkInScreen, Cover::Countdown, Road::Unmarked},
    {&componentsScreen, Cover::Countdown, Road::UnmarkedAfterHome},
    {&precallScreen, Cover::Countdown, Road::AnotherRepNoReply},
    {&componentsScreen, Cover::Countdown, Road::Killed},
    {&checkInScreen, Cover::Countdown, Road::Killed},
};

std::string nameOf(const testing::TestParamInfo<std::tuple<Row, bool>>& info) {
    const auto& [row, taken] = info.param;
    static const char* covers[] = {"Countdown", "Warning", "Alert", ""};
    static const char* roads[] = {"UnderTheCover",     "WarningOnReturn",   "AfterHome", "AnotherRep",
                                  "PageInReply",       "LostReply",         "EarlyList", "Unmarked",
                                  "UnmarkedAfterHome", "AnotherRepNoReply", "Killed"};
    return std::string(row.sender->name) + covers[int(row.cover)] + roads[int(row.road)] +
           (taken ? "Taken" : "Refused");
}

} // namespace

TEST_P(VerdictTest, NothingGoesOutTwiceAndEachVerdictIsShownByTheScreenOfItsOwnSend) {
    const auto& [row, taken] = GetParam();
    const Sender& sender = *row.sender;
    const QString action = taken || sender.refusedAction.isEmpty() ? sender.action : sender.refusedAction;
    sender.open(*this);
    portal.clearRequests();
    if (row.road == Road::EarlyList) {
        portal.fail(action, taken ? portal::Fault::DropAfter : portal::Fault::DropBefore);
    } else {
        if (!taken)
            portal.reply(action, (QString("error=1~error_message=") + REFUSAL).toUtf8());
        if (row.road == Road::PageInReply)
            portal.fail(action, taken ? portal::Fault::Garbage : portal::Fault::WifiPage);
        else if (row.road == Road::LostReply)
            portal.fail(action, portal::Fault::DropAfter);
        else
            portal.hold(action);
    }
    sender.send(*this);

    switch (row.road) {
    case Road::UnderTheCover:
        putOn(row.cover);
        land();
        takeOff(row.cover);
        break;
    case Road::WarningOnReturn:
        putOn(Cover::Countdown);
        land();
        device.location.muted = true;
        // A sign-in that is let in goes on over the countdown, as any move does but beneath the warning.
        if (currentView() == "ConfirmClearTimeView") {
            takeOff(Cover::Countdown);
            EXPECT_EQ(currentView(), "TurnOnGeolocationView");
        }
        setLocation(true);
        break;
    case Road::AfterHome:
        putOn(Cover::Countdown);
        tap("homeButton");
        waitForView("MainMenuView");
        land();
        sender.reopen(*this);
        break;
    case Road::AnotherRep:
        changeRepMeanwhile(sender, [this] { land(); });
        break;
    case Road::EarlyList: {
        waitFor("both lists", [this] { return portal.heldCount() == 2; });
        EventLog lists(bus(), ServiceResponseEvent::SCHEDULE_LIST_RESULT);
        portal.release(earlyList);
        waitFor("the early list", [&] { return !lists.events.isEmpty(); });
        waitFor("the visit", [this] { return !get<SelectedScheduleModel>().loading(); });
        settle();
        // Drawn up before the move, that list shows nothing of it either way.
        EXPECT_EQ(shownError(), QString());
        EXPECT_FALSE(isEnabled("acceptButton"));
        portal.release();
        waitFor("the list after the move", [&] { return lists.events.size() == 2; });
        waitFor("the visit", [this] { return !get<SelectedScheduleModel>().loading(); });
        settle();
        EXPECT_EQ(portal.requests(action).size(), 1);
        if (taken)
            EXPECT_TRUE(sender.movedOn(*this));
        else
            EXPECT_EQ(shownError(), "Network connection not available to the Internet");
        return;
    }
    case Road::Unmarked:
        putOn(Cover::Countdown);
        landUnmarked();
        takeOff(Cover::Countdown);
        break;
    case Road::UnmarkedAfterHome:
        putOn(Cover::Countdown);
        tap("homeButton");
        waitForView("MainMenuView");
        landUnmarked();
        sender.reopen(*this);
        break;
    case Road::AnotherRepNoReply:
        changeRepMeanwhile(sender, [this] {
            waitFor("the request", [this] { return portal.heldCount() == 1; });
            device.clock.advance(PortalTransport::TIMEOUT);
            waitFor("the sign-in", [this] { return !get<UserModel>().loading(); });
        });
        break;
    case Road::Killed:
        waitFor("the request", [this] { return portal.heldCount() == 1; });
        launch();
        signIn();
        sender.reopen(*this);
        break;
    case Road::PageInReply:
    case Road::LostReply:
        if (takenByTheListAfterTheSend(sender, taken))
            return;
        // No verdict of the portal's comes, so the rep is told what is known, and may send again.
        waitFor("the screen to tell", [&] { return !shownError().isEmpty(); });
        settle();
        EXPECT_EQ(shownError(), row.road == Road::PageInReply ? QString(UNREADABLE_REPLY) : LOST);
        EXPECT_EQ(portal.requests(action).size(), 1);
        EXPECT_EQ(portal.accepted(action).size(), taken ? 1 : 0);
        sender.refill(*this);
        waitFor("the send offered again", [&] { return isEnabled(sender.sendButton); });
        EXPECT_FALSE(sender.movedOn(*this));
        return;
    }
    settle();

    if (row.road == Road::AnotherRepNoReply || row.road == Road::Killed) {
        // Whatever the portal did with it, the step's screen says that it may have it, and lets the rep send again.
        EXPECT_EQ(portal.requests(action).size(), 1);
        EXPECT_EQ(shownError(), SelectedScheduleModel::STEP_UNKNOWN);
        sender.refill(*this);
        waitFor("the send offered again", [&] { return isEnabled(sender.sendButton); });
        EXPECT_FALSE(sender.movedOn(*this));
        return;
    }
    if (taken && (row.road == Road::Unmarked || row.road == Road::UnmarkedAfterHome)) {
        // The portal has it: the screen says so once, offers nothing to send, and is done with it after that.
        EXPECT_EQ(portal.requests(action).size(), 1);
        ASSERT_FALSE(sender.movedOn(*this));
        EXPECT_THAT(shownError().toStdString(), testing::HasSubstr("could not be marked as done on this device"));
        EXPECT_FALSE(isEnabled(sender.sendButton));
        tap("homeButton");
        waitForView("MainMenuView");
        sender.reopen(*this);
        settle();
        EXPECT_TRUE(sender.keptAfterLeaving(*this));

        // Whatever stores the visit next stores it as done and no longer on its way.
        ASSERT_TRUE(get<SelectedScheduleModel>().skipPayroll(false));
        reopenAfterARestart(sender);
        EXPECT_EQ(shownError(), QString());
        EXPECT_TRUE(sender.keptAfterLeaving(*this));
        EXPECT_EQ(portal.requests(action).size(), 1);
        return;
    }

    EXPECT_EQ(portal.requests(action).size(), 1);
    const bool left =
        row.road == Road::AfterHome || row.road == Road::AnotherRep || row.road == Road::UnmarkedAfterHome;
    if (taken) {
        EXPECT_TRUE(left ? sender.keptAfterLeaving(*this) : sender.movedOn(*this));
        return;
    }
    // A refusal cut off by another rep's sign-in went with the visits that were forgotten.
    EXPECT_EQ(shownError(), row.road == Road::AnotherRep ? QString() : sender.refusalText);
    sender.refill(*this);
    if (!sender.sendButton.isEmpty())
        waitFor("the send offered again", [&] { return isEnabled(sender.sendButton); });
    EXPECT_FALSE(sender.movedOn(*this));
}

INSTANTIATE_TEST_SUITE_P(EveryScreenThatSends, VerdictTest, testing::Combine(testing::ValuesIn(rows), testing::Bool()),
                         nameOf);

namespace {

/// A send that surely did not reach the portal, or that the portal answered with an HTTP error or a redirect.
struct Unreached {
    const Sender* sender;
    std::optional<portal::Fault> fault; ///< None: the portal is not listening at all.
    QString text;
};

class UnreachedTest : public VerdictScreens, public testing::WithParamInterface<Unreached> {};

const QString NO_NETWORK = "Network connection not available to the Internet";
const QString HTTP_500 = "The portal could not take the request (HTTP status 500). Please try again later.";
const QString REDIRECTED =
    "The request was redirected and did not reach the portal. This network may need you to sign in to it.";

const Unreached unreached[] = {
    {&precallScreen, std::nullopt, NO_NETWORK},
    {&precallScreen, portal::Fault::Http500, HTTP_500},
    {&checkInScreen, portal::Fault::Redirect, REDIRECTED},
    {&orderPart, std::nullopt, NO_NETWORK},
    {&orderPart, portal::Fault::Redirect, REDIRECTED},
    {&photoPart, portal::Fault::Http500, HTTP_500},
};

std::string nameOfUnreached(const testing::TestParamInfo<Unreached>& info) {
    const auto& [sender, fault, text] = info.param;
    const char* how = !fault ? "PortalStopped" : *fault == portal::Fault::Http500 ? "Http500" : "Redirect";
    return std::string(sender->name) + how;
}

} // namespace

TEST_P(UnreachedTest, ASendThatDidNotReachThePortalIsAPlainFailureThatLeavesNothingBehind) {
    const auto& [sender, fault, text] = GetParam();
    sender->open(*this);
    portal.clearRequests();
    if (fault)
        portal.fail(sender->action, *fault);
    else
        portal.stop();
    sender->send(*this);
    waitFor("the screen to tell", [&] { return !shownError().isEmpty(); });
    settle();
    EXPECT_EQ(shownError(), text);
    EXPECT_TRUE(portal.accepted(sender->action).isEmpty());
    sender->refill(*this);
    waitFor("the send offered again", [&] { return isEnabled(sender->sendButton); });

    if (!sender->reopen)
        return;
    // Nothing of it is left on the device to be told as not known.
    ASSERT_TRUE(portal.start());
    reopenAfterARestart(*sender);
    EXPECT_EQ(shownError(), QString());
    sender->refill(*this);
    waitFor("the send offered again", [&] { return isEnabled(sender->sendButton); });
}

INSTANTIATE_TEST_SUITE_P(OneStepAndOnePart, UnreachedTest, testing::ValuesIn(unreached), nameOfUnreached);
