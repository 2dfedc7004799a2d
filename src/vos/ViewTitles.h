/*
 * Names the app's screens with constant strings, which the application state stacks as its history
 * and which a screen map ties to views. A title is matched as a whole, by its value and not by the
 * constant's name, so changing a value also affects places that spell it out, as the tests do with
 * "Login". Titles also travel as data, for example as returnViewTitle in PayrollViewData. The
 * views are Latin-1 literals with static lifetime, so they can be passed around without owning
 * anything.
 */
#pragma once

#include <QString>

/// The keys by which screens are asked for. The heading that a screen shows is its own affair.
/// The type labels of `FormVO` are titles too.
struct ViewTitles {
    // The current view before the start-up has opened a screen, for instance while a permission
    // request is still unanswered.
    static constexpr QLatin1StringView NONE{"None"};
    // Moving here leaves a single view in the navigator, although the titles before it stay in the
    // state's stack.
    static constexpr QLatin1StringView MAIN_MENU_VIEW{"Main Menu"};
    // The start-up ends here when nothing holds it back, and a finished clear puts it at the
    // bottom of the stack again.
    static constexpr QLatin1StringView LOGIN_VIEW{"Login"};
    static constexpr QLatin1StringView MOBILE_TERMS_AND_CONDITIONS_VIEW{"Mobile Terms And Conditions"};
    static constexpr QLatin1StringView SCHEDULE_LIST_VIEW{"Schedules"};
    static constexpr QLatin1StringView SUMMARY_VIEW{"Summary"};
    static constexpr QLatin1StringView WEB_VIEW{"Web"};
    static constexpr QLatin1StringView DOC_VIEW{"Doc"};
    static constexpr QLatin1StringView CONFIRM_EXIT_VIEW{"Confirm Exit"};
    static constexpr QLatin1StringView CERTIFICATION_VIEW{"Certification"};
    static constexpr QLatin1StringView PAYROLL_VIEW{"Payroll"};
    static constexpr QLatin1StringView PROFILE_VIEW{"Profile"};
    static constexpr QLatin1StringView MERCHANDISER_MANUAL_VIEW{"Merchandiser Manual"};
    static constexpr QLatin1StringView NOTIFICATIONS_VIEW{"Notifications"};
    static constexpr QLatin1StringView TRAINING_VIEW{"Training"};
    static constexpr QLatin1StringView ANNOUCEMENTS_VIEW{"Announcements"};
    static constexpr QLatin1StringView FORMS_VIEW{"Forms"};
    static constexpr QLatin1StringView CONTACTS_VIEW{"Contacts"};
    static constexpr QLatin1StringView EXTERNAL_VIEW{"External"};
    static constexpr QLatin1StringView FUTURE_SCHEDULES_VIEW{"Future Schedules"};
    static constexpr QLatin1StringView DETAILS_VIEW{"Details"};
    static constexpr QLatin1StringView TASKS_VIEW{"Tasks"};
    static constexpr QLatin1StringView WORKORDERS_VIEW{"Workorders"};
    static constexpr QLatin1StringView RESCHEDULE_PART_ONE_VIEW{"Reschedule Part One"};
    static constexpr QLatin1StringView RESCHEDULE_PART_TWO_VIEW{"Reschedule Part Two"};
    static constexpr QLatin1StringView RESCHEDULE_PART_THREE_VIEW{"Reschedule Part Three"};
    static constexpr QLatin1StringView TEAM_LIST_VIEW{"Team List"};
    static constexpr QLatin1StringView TEAM_VIEW{"Team"};
    static constexpr QLatin1StringView REVIEW_VIEW{"Review"};
    static constexpr QLatin1StringView TRAINING_MATERIALS_LIST_VIEW{"Training Materials List"};
    static constexpr QLatin1StringView TRAINING_MATERIALS_VIEW{"Training Materials"};
    static constexpr QLatin1StringView UPLOADING_VIEW{"Uploading"};
    static constexpr QLatin1StringView COMPONENTS_VIEW{"Components"};
    static constexpr QLatin1StringView PRECALL_VIEW{"Precall"};
    static constexpr QLatin1StringView IVR_VIEW{"IVR"};
    static constexpr QLatin1StringView UPLOAD_COMPLETE_VIEW{"Upload Complete"};
    static constexpr QLatin1StringView CHECKLIST_VIEW{"Checklist"};
    static constexpr QLatin1StringView PICK_LIST_VIEW{"Pick List"};
    static constexpr QLatin1StringView PACK_LIST_VIEW{"Pack List"};
    static constexpr QLatin1StringView PLANOGRAMS_LIST_VIEW{"Planograms List"};
    static constexpr QLatin1StringView PLANOGRAM_VIEW{"Planogram"};
    static constexpr QLatin1StringView PHOTOS_VIEW{"Photos"};
    // Capitals count when titles are compared: "and" is small here but "And" is large in "Mobile
    // Terms And Conditions".
    static constexpr QLatin1StringView QUESTIONS_AND_ANSWERS_VIEW{"Questions and Answers"};
    static constexpr QLatin1StringView SKIP_VIEW{"Skip"};
    static constexpr QLatin1StringView CONFIRM_FORM_VIEW{"Confirm Form"};
    static constexpr QLatin1StringView WO_PAYROLL_VIEW{"Workorder Payroll"};
    static constexpr QLatin1StringView CONFIRM_PAYROLL_VIEW{"Confirm Payroll"};
    static constexpr QLatin1StringView SIGN_OFF_VIEW{"Signoff"};
    static constexpr QLatin1StringView MUPC_PART_2_VIEW{"MUPC Part 2"};
    static constexpr QLatin1StringView UPC_PART_2_VIEW{"Upc Part 2"};
    static constexpr QLatin1StringView ERROR_VIEW{"Error"};
    // While this is on top of other screens, a move goes beneath it and shows once it is gone. As
    // the first screen it takes no move at all, and a popAll replaces it.
    static constexpr QLatin1StringView TURN_ON_GEOLOCATION{"Turn On Geolocation"};
    /// The start-up waits here while the device refuses the app what it needs.
    static constexpr QLatin1StringView PERMISSIONS_VIEW{"Permissions"};
    static constexpr QLatin1StringView ENTER_TEXT_VIEW{"Enter Text"};
    static constexpr QLatin1StringView ENTER_SIGNATURE_VIEW{"Enter Signature"};
    // The countdown to the daily clear brings this back when another screen has replaced it, until
    // the time is up.
    static constexpr QLatin1StringView CONFIRM_CLEAR_DATA_VIEW{"Confirm Clear Data"};
    static constexpr QLatin1StringView CLEAR_DATA_VIEW{"Clear Data"};
    // The key need not resemble the constant: this screen is asked for as "Backup Log".
    static constexpr QLatin1StringView LOGS_LIST{"Backup Log"};
    static constexpr QLatin1StringView SIGNOFF_STORES_VIEW{"Signoff Stores"};
    static constexpr QLatin1StringView SIGNOFF_STORE_SUMMARY_VIEW{"Signoff Store Summary"};
    static constexpr QLatin1StringView MASS_SIGNOFF_VIEW{"Mass Signoff"};
    static constexpr QLatin1StringView SELECT_SCHEDULES_VIEW{"Select Schedules"};
};
