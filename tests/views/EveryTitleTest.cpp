/*
 * Opens the app's screens one by one and checks that each title leads to the expected view and
 * survives a trip to the background. The three tests run the same walk, openEveryTitle, from
 * different states: nobody signed in, signed in with nothing selected, and signed in with a visit
 * selected. The app is launched once per test, so what one screen leaves behind is there when the
 * next one opens.
 */
#include "models/ApplicationStateModel.h"
#include "support/ScreenTest.h"
#include "views/navigation/ScreenTable.h"
#include "vos/ViewTitles.h"

namespace {

/// Written out, since the app's own table cannot vouch for itself.
const QMap<QString, QString> SCREENS{
    {"Announcements", "WebView"},
    {"Backup Log", "LogsListView"},
    {"Certification", "WebView"},
    {"Checklist", "ChecklistView"},
    {"Clear Data", "ClearCacheView"},
    {"Components", "ComponentsView"},
    {"Confirm Clear Data", "ConfirmClearTimeView"},
    {"Confirm Exit", "ConfirmExitView"},
    {"Confirm Form", "ConfirmFormView"},
    {"Confirm Payroll", "ConfirmPayrollView"},
    {"Contacts", "WebView"},
    {"Credits And Returns", "CreditsReturnsView"},
    {"Doc", "DocView"},
    {"Enter Signature", "EnterSignatureView"},
    {"Enter Text", "EnterTextView"},
    {"Error", "ErrorView"},
    {"External", "WebView"},
    {"Forms", "WebView"},
    {"Future Schedules", "WebView"},
    {"IVR", "IvrView"},
    {"Inventory", "InventoryView"},
    {"Login", "LoginView"},
    {"MUPC Level Audit", "EdfPart1View"},
    {"MUPC Part 2", "EdfPart2View"},
    {"Main Menu", "MainMenuView"},
    {"Mass Signoff", "MassSignoffView"},
    {"Merchandiser Manual", "WebView"},
    {"Mobile Terms And Conditions", "MobileTermsAndConditionsView"},
    {"Notifications", "WebView"},
    {"Orders", "OrderView"},
    {"Out Of Stock", "OutOfStockView"},
    {"Pack List", "PackListView"},
    {"Payroll", "WebView"},
    {"Permissions", "PermissionsView"},
    {"Photos", "PhotosView"},
    {"Pick List", "PickListView"},
    {"Planogram", "PlanogramView"},
    {"Planograms List", "PlanogramListView"},
    {"Precall", "PrecallView"},
    {"Profile", "WebView"},
    {"Questions and Answers", "QuestionsAndAnswersView"},
    {"Reschedule Part One", "ReschedulePartOneView"},
    {"Reschedule Part Three", "ReschedulePartThreeView"},
    {"Reschedule Part Two", "ReschedulePartTwoView"},
    {"Review", "ReviewView"},
    {"Scan Screen", "ScanScreenFormView"},
    {"Schedules", "ScheduleListView"},
    {"Select Schedules", "SchedulesView"},
    {"Signoff", "SignoffView"},
    {"Signoff Store Summary", "SignoffSummaryView"},
    {"Signoff Stores", "StoresView"},
    {"Skip", "SkipView"},
    {"Summary", "SummaryView"},
    {"Team", "TeamView"},
    {"Team List", "TeamListView"},
    {"Training", "WebView"},
    {"Training Materials", "TrainingMaterialsView"},
    {"Training Materials List", "TrainingMaterialsListView"},
    {"Turn On Geolocation", "TurnOnGeolocationView"},
    {"UPC Level Audit", "UpcPart1View"},
    {"Upc Part 2", "UpcPart2View"},
    {"Upload Complete", "UploadCompleteView"},
    {"Uploading", "UploadView"},
    {"Workorder Payroll", "PayrollView"},
};

class EveryTitleTest : public ScreenTest {
protected:
    void SetUp() override { launch(); }

    /// Opens each screen alone and without data, brings it back from the background, and taps its home button.
    void openEveryTitle() {
        for (const auto& [title, view] : SCREENS.asKeyValueRange()) {
            // Adds the title to a failure's message, which would otherwise not tell which round of
            // the loop it came from.
            SCOPED_TRACE(title.toStdString());
            if (title == ViewTitles::TURN_ON_GEOLOCATION)
                continue; // It leaves at once while location is allowed.

            // Replaces whatever the previous round left open, so the navigator must hold this one
            // view and nothing beneath it.
            get<ApplicationStateModel>().popAll(title);
            settle();
            EXPECT_THAT(navigator()->views(), ElementsAre(view));
            device.lifeCycle.leaveAndReturn();
            settle();
            // Not every screen offers a home button, or one that can be pressed. Where the tap
            // leads depends on the state, so the check after it asks merely that some screen is
            // left.
            if (isShown("homeButton") && isEnabled("homeButton"))
                tap("homeButton");
            EXPECT_FALSE(navigator()->views().isEmpty());
        }

        // The title passed over in the loop gets its turn here, with location off so that its
        // screen stays. This comes last because the setting remains in force and would otherwise
        // affect the other screens.
        device.location.muted = true;
        openScreen(ViewTitles::TURN_ON_GEOLOCATION);
        EXPECT_EQ(currentView(), SCREENS[ViewTitles::TURN_ON_GEOLOCATION]);
    }
};

} // namespace

TEST_F(EveryTitleTest, OpensItsScreenWithNobodySignedIn) {
    // Compares the titles in both directions, whatever their order: a screen added to the app but
    // not to the list above fails here, as does one that was removed. The table does not depend on
    // who is signed in, so one test is enough for this.
    EXPECT_THAT(get<ScreenTable>().views.keys(), testing::UnorderedElementsAreArray(SCREENS.keys()));
    openEveryTitle();
}

TEST_F(EveryTitleTest, OpensItsScreenWithNothingSelected) {
    signIn();
    openEveryTitle();
}

TEST_F(EveryTitleTest, OpensItsScreenWithAVisitSelected) {
    signIn();
    // Has to follow the sign-in, and gives the screens a visit to show instead of their empty
    // state.
    selectVisit("steps");
    openEveryTitle();
}
