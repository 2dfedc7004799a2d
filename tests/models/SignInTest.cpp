/*
 * Signs reps in through the app's models against a scripted portal, keychain and clock, and checks
 * what they are told, what is kept and what is cleared. The fixture starts the app when it is
 * built; its helpers send a request and wait until the user model stops loading, so the checks
 * after them see a settled state. A further startApp() plays a restart and tells what was stored
 * from what was only in memory. Faults and held replies have to be set on the portal before the
 * call that is to meet them. The version comparisons run without the app.
 */
#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "events/TrackingEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SchedulesModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "services/local/PropertiesDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/UserDatabase.h"
#include "services/remote/PortalReply.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "utils/AppVersion.h"
#include "utils/PhotoFileName.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/Properties.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/SignoffEntries.h"

namespace {

// Both getters look the model up on each call, so they still reach the current one after a test
// has called startApp() again.
struct SignInTest : AppTest {
    SignInTest() { startApp(); }

    UserModel& users() { return get<UserModel>(); }
    QString view() { return get<ApplicationStateModel>().currentView(); }

    /// The failure's text, or "signed in".
    QString attempt(const QString& password = "demo", bool remember = false) {
        // The log is made before the call, so a failure raised while loginUser() is still running
        // is caught too.
        EventLog failures(bus(), ModelUpdateEvent::LOGIN_FAILED);
        users().loginUser(portal.demoRep().email, password, remember, 0);
        EXPECT_TRUE(waitUntil([&] { return !users().loading(); }));
        // Success is read from silence: with no failure logged, value(0, ...) gives the default.
        // If several were logged, the first one counts.
        return failures.events.value(0, "signed in");
    }

    bool acceptTerms() {
        users().acceptMobileTermsAndConditions(0);
        EXPECT_TRUE(waitUntil([&] { return !users().loading(); }));
        // The acceptance counts as recorded once the device has a row for it. The user's flag has
        // to agree in both outcomes, so a failed acceptance must leave the flag unset as well.
        const bool recorded =
            !get<PropertiesDatabase>().read(Properties::MOBILE_TERMS_AND_CONDITIONS_ACCEPTED).isNull();
        EXPECT_EQ(users().selectedUser()->mobileTermsAccepted, recorded);
        return recorded;
    }
};

} // namespace

TEST(AppVersionTest, ComparesPartByPart) {
    // Parts are compared as numbers from the left: 1.2.10 fails against 1.3.0 because 2 < 3, and
    // the 10 no longer matters. A part that is absent or empty counts as 0, so "2" meets 2.0.0 but
    // not 2.0.1. An empty requirement is met by any numeric version, while a part that is no
    // number fails the comparison on either side.
    for (const auto& [version, required, passes] : std::initializer_list<std::tuple<QString, QString, bool>>{
             {"2.0.0", "1.12.0", true},
             {"1.2.10", "1.3.0", false},
             {"2.0", "1.9.9", true},
             {"2", "2.0.0", true},
             {"2", "2.0.1", false},
             {"1..1", "1.0.1", true},
             {"0.0.1", "", true},
             {"9.0.0", "1.x.0", false},
             {"1.beta", "", false},
         })
        EXPECT_EQ(AppVersion::isAtLeast(version, required), passes) << qPrintable(version + " against " + required);
}

TEST_F(SignInTest, TheTermsComeUntilBothThePortalAndTheDeviceHaveThemAccepted) {
    ASSERT_EQ(attempt(), "signed in");
    EXPECT_EQ(view(), "Mobile Terms And Conditions");
    EXPECT_EQ(users().selectedUser()->repControlId, 5101);

    // Each scripted answer serves one request: the first call is dropped, the second gets a reply
    // that does not count as an acceptance, and the third meets the portal's normal answer.
    portal.fail("update_mobile_terms", portal::Fault::DropBefore);
    EXPECT_FALSE(acceptTerms());
    portal.reply("update_mobile_terms", "7");
    EXPECT_FALSE(acceptTerms());
    EXPECT_TRUE(acceptTerms());

    startApp();
    ASSERT_EQ(attempt(), "signed in");
    EXPECT_EQ(view(), "Main Menu");

    // Only the device's row goes; the portal still has the acceptance, and that alone must not
    // lead to the main menu.
    ASSERT_TRUE(get<PropertiesDatabase>().destroy(Properties::MOBILE_TERMS_AND_CONDITIONS_ACCEPTED));
    ASSERT_EQ(attempt(), "signed in");
    EXPECT_EQ(view(), "Mobile Terms And Conditions");
}

TEST_F(SignInTest, AFailureHasATextAndLeavesNobodySignedIn) {
    // A reply without an error message gets the general text; a message from the portal is passed
    // on word for word.
    portal.reply("checkUserPass", "nonsense");
    EXPECT_EQ(attempt(), "No User Found.");
    portal.reply("checkUserPass", "error=1~error_message=Locked out.");
    EXPECT_EQ(attempt(), "Locked out.");

    // A store's Wi-Fi page in the portal's place names no rep: it is told as it is on the visit list.
    portal.fail("checkUserPass", portal::Fault::WifiPage);
    EXPECT_EQ(attempt(), QString(UNREADABLE_REPLY));

    // From here the portal names a version that this app does not meet, so even the right password
    // is refused.
    portal.setAppVersion("1.0.1");
    EXPECT_EQ(attempt(), UserModel::BAD_VERSION_ERROR);
    EXPECT_TRUE(users().UPDATE_URL.startsWith(portal.baseUrl()));
    EXPECT_FALSE(users().selectedUser());
    EXPECT_EQ(view(), "Login");
}

TEST_F(SignInTest, ARepIsRememberedOnlyByRequestAndOnlyInTheKeychain) {
    attempt("demo", true);
    EXPECT_TRUE(users().isRemembered());
    startApp();
    ASSERT_TRUE(users().isRemembered());
    // The password is back after a restart, so it was read from the keychain entry and not from
    // memory.
    EXPECT_EQ(users().selectedUser()->password, "demo");

    // A sign-in that succeeds without the request to be remembered also removes what an earlier
    // one stored.
    attempt("demo", false);
    EXPECT_FALSE(users().isRemembered());
    EXPECT_THAT(device.keychain.entries, IsEmpty());

    attempt("demo", true);
    attempt("wrong", true);
    EXPECT_THAT(device.keychain.entries, IsEmpty());

    // A keychain that cannot store must not stop the sign-in. The rep is just not remembered, and
    // the restart finds no user, so nothing was put elsewhere instead.
    device.keychain.works = false;
    EXPECT_EQ(attempt("demo", true), "signed in");
    EXPECT_FALSE(users().isRemembered());
    startApp();
    EXPECT_FALSE(users().selectedUser());
}

TEST_F(SignInTest, OnlyASignInThatThePortalAnsweredChangesTheRememberedRep) {
    ASSERT_EQ(attempt("demo", true), "signed in");
    // This is a copy, so later changes to the keychain show up in the comparison.
    const auto remembered = device.keychain.entries;
    ASSERT_THAT(remembered, Not(IsEmpty()));

    // Both values of remember are tried for each fault: without an answer, true must not write the
    // entry anew and false must not remove it.
    for (const portal::Fault fault :
         {portal::Fault::DropBefore, portal::Fault::DropAfter, portal::Fault::Http500, portal::Fault::WifiPage})
        for (const bool remember : {true, false}) {
            portal.fail("checkUserPass", fault);
            EXPECT_NE(attempt("demo", remember), "signed in") << qPrintable(portal::faultName(fault));
            EXPECT_EQ(device.keychain.entries, remembered) << qPrintable(portal::faultName(fault));
        }
    startApp();
    EXPECT_TRUE(users().isRemembered());

    // A refusal is an answer, unlike the faults above, and so it does clear the entry.
    EXPECT_NE(attempt("wrong", true), "signed in");
    EXPECT_THAT(device.keychain.entries, IsEmpty());
}

TEST_F(SignInTest, ADamagedKeychainEntryGivesWayToTheStoredRow) {
    UserVO row;
    row.email = "row@dravlin.example";
    ASSERT_TRUE(get<UserDatabase>().replace(row));
    // The entry exists but cannot be read. Start-up falls back on the database row, which gives
    // the email but does not make the rep a remembered one.
    device.keychain.entries["selectedUser"] = "damaged";
    startApp();
    ASSERT_TRUE(users().selectedUser());
    EXPECT_EQ(users().selectedUser()->email, row.email);
    EXPECT_FALSE(users().isRemembered());
}

TEST_F(SignInTest, TheFirstResultFromFourOnANewDayClearsTheData) {
    const QDate day = device.clock.now().date();
    // A wrong password is enough here, since the clear hangs on the portal's result and not on
    // success. Each call has its own log, so the counts do not add up.
    const auto clearsAt = [&](int days, QTime time) {
        EventLog clears(bus(), SetDataEvent::CLEAR_DATA);
        device.clock.setNow({day.addDays(days), time});
        attempt("wrong");
        return clears.events.size();
    };
    // The first result clears at any hour, here 1:00. After that the day turns at four: 23:00 and
    // 3:59 still belong to the first day, and 4:00 starts the next.
    EXPECT_EQ(clearsAt(0, {1, 0}), 1);
    EXPECT_EQ(clearsAt(0, {23, 0}), 0);
    EXPECT_EQ(clearsAt(1, {3, 59}), 0);
    EXPECT_EQ(clearsAt(1, {4, 0}), 1);

    // The first case above shows that a clear follows when none is on record. A record that cannot
    // be read must not be taken for that, or the data would go at each sign-in during the fault.
    const auto fault = DatabaseFault::missingTable(get<DatabaseConnection>(), "properties");
    EXPECT_EQ(clearsAt(1, {12, 0}), 0);
}

TEST_F(SignInTest, AnotherRepFindsNothingOfTheFirstInMemory) {
    auto& schedules = get<SchedulesModel>();
    signIn();
    const SchedulePtr visit = selectVisit("quick");
    get<SelectedPlanogramModel>().setSelectedPlanogram(visit->details->planograms.first());
    schedules.setMassSignoffList({visit}, {visit});
    schedules.massSignoffHold = std::make_shared<SignoffEntries>();

    // A refused attempt between two sign-ins of the same rep must not cost them the open visit.
    attempt("wrong");
    signIn();
    EXPECT_EQ(get<SelectedScheduleModel>().selectedSchedule(), visit);

    // The held reply keeps the local list loading while the second rep signs in.
    portal.hold("geo_i_field_portal_schedule_review");
    schedules.getLocalList();
    attempt("wrong");
    signIn(portal.secondRep());
    EXPECT_FALSE(schedules.list() || schedules.massSignoffHold || schedules.localListLoading());
    EXPECT_THAT(schedules.massSignoffList(), IsEmpty());
    EXPECT_THAT(schedules.updateDatedListWithDate("all"), IsEmpty());
    EXPECT_FALSE(get<SelectedScheduleModel>().selectedSchedule());
    EXPECT_FALSE(get<SelectedPlanogramModel>().selectedPlanogram());

    // The first rep's reply arrives only now and must not fill the second rep's list.
    portal.release();
    loadList();
    EXPECT_FALSE(schedules.localList());

    // Only memory was emptied: when the first rep returns, the stored visit is still there.
    signIn();
    EXPECT_TRUE(listedVisit("quick")->availableOffline);
}

TEST_F(SignInTest, APartOnItsWayWhenAnotherRepSignsInEndsFirstAndIsKept) {
    using Config = ServiceConfigUtil;
    signIn();
    const SchedulePtr visit = selectVisit("quick");
    auto& planograms = get<SelectedPlanogramModel>();
    ASSERT_TRUE(planograms.setSelectedPlanogram(visit->details->planograms.constFirst()));
    ASSERT_TRUE(planograms.saveBitmapDataAsImage(PlanogramWork::jpeg(), {}));
    // The folder is noted now because the sign-in below ends the selection.
    const QString folder = QFileInfo(planograms.lastCreatedImageUrl()).path();

    portal.hold(Config::ACTION_UPLOAD_IMAGE);
    portal.hold(Config::ACTION_CONFIRM_PAYROLL);
    planograms.uploadImage(planograms.lastCreatedImageUrl());
    get<SelectedScheduleModel>().submitPayroll();
    // Both requests must have reached the portal before the second rep signs in, or there would be
    // nothing to wait for.
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 2; }));

    EventLog signedIn(bus(), ModelUpdateEvent::LOGIN_COMPLETE);
    EventLog steps(bus(), TrackingEvent::EVENT);
    // This step shows that the sign-in has its answer. Without waiting for it, the empty log below
    // would prove nothing, as the reply might simply not have come yet.
    const auto replied = [&] {
        return std::ranges::any_of(steps.events,
                                   [](const TrackingEvent& step) { return step.action == "Login Result"; });
    };
    users().loginUser(portal.secondRep().email, portal.secondRep().password, false, 0);
    ASSERT_TRUE(waitUntil(replied));
    EXPECT_THAT(signedIn.events, IsEmpty()) << "before the parts on their way have ended";
    EXPECT_TRUE(users().loading());
    portal.release();
    ASSERT_TRUE(signedIn.waitFor());
    EXPECT_EQ(users().selectedUser()->repControlId, portal.secondRep().repControlId);
    EXPECT_FALSE(get<SelectedScheduleModel>().selectedSchedule());

    const QStringList photos = QDir(folder).entryList(QDir::Files);
    // There is still one file: the upload is marked in the photo's own name and makes no second
    // copy.
    ASSERT_EQ(photos.size(), 1);
    EXPECT_TRUE(PhotoFileName::isUploaded(photos.constFirst())) << qPrintable(photos.constFirst());
    // Read from the database, as no visit is selected any more. A missing row becomes an empty one
    // and fails the check.
    EXPECT_TRUE(get<SchedulesDatabase>().select(ScheduleTO::create(*visit)).value_or(ScheduleTO()).payrollSubmitted);
}

TEST_F(SignInTest, AnAcceptanceOnItsWayWhenAnotherRepSignsInEndsFirstAndIsTheFirstReps) {
    ASSERT_EQ(attempt(), "signed in");
    // Kept here because selectedUser() returns the second rep at the end.
    const UserPtr first = users().selectedUser();
    ASSERT_FALSE(first->mobileTermsAccepted);
    portal.hold(ServiceConfigUtil::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS);
    users().acceptMobileTermsAndConditions(0);
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 1; }));

    EventLog signedIn(bus(), ModelUpdateEvent::LOGIN_COMPLETE);
    EventLog steps(bus(), TrackingEvent::EVENT);
    users().loginUser(portal.secondRep().email, portal.secondRep().password, false, 0);
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::any_of(steps.events,
                                   [](const TrackingEvent& step) { return step.action == "Login Result"; });
    }));
    EXPECT_THAT(signedIn.events, IsEmpty()) << "before the acceptance on its way has ended";
    portal.release();
    ASSERT_TRUE(signedIn.waitFor());
    // The late acceptance lands on the rep who gave it, although another is signed in by now.
    EXPECT_TRUE(first->mobileTermsAccepted);
    EXPECT_EQ(users().selectedUser()->repControlId, portal.secondRep().repControlId);
}
