#include "journeys/JourneyTest.h"
#include "support/pages/FormPages.h"
#include "utils/ServiceConfigUtil.h"

namespace {

using Config = ServiceConfigUtil;
const QString ORDER = Config::ACTION_SUBMIT_FORM_ORDER;
const QString INVENTORY = Config::ACTION_SUBMIT_FORM_INVENTORY;
const QString OUT_OF_STOCK = Config::ACTION_SUBMIT_FORM_OUT_OF_STOCK;
const QString RETURNS = Config::ACTION_SUBMIT_FORM_RETURNS;
const QString AUDIT = Config::ACTION_SUBMIT_UPC_DATA;
const QString SCANS = Config::ACTION_SUBMIT_FORM_SCANS;
const QString QUESTIONS = Config::ACTION_SUBMIT_QUESTIONS_WORKORDER;
const QString PHOTO = Config::ACTION_UPLOAD_IMAGE;
const QString PAYROLL = Config::ACTION_CONFIRM_PAYROLL;
const QString DETAILS = Config::ACTION_SCHEDULES_DETAILS;
/// What the app only asks of the portal, which changes nothing that it holds.
const QStringList READS{"mobile_terms",
                        Config::ACTION_LOGIN,
                        Config::ACTION_GET_APP_VERSION,
                        Config::ACTION_LIST_OF_SCHEDULES,
                        Config::ACTION_LIST_OF_LOCAL_SCHEDULES,
                        Config::ACTION_SCHEDULES_DETAILS,
                        Config::ACTION_READ_DOC};

const QString DENTAL_STICKS = "Dog Treats~30104~471230010495~WG-413~Waggleton Dental Sticks 18 ct~552031~8";

const QDate FIRST_DAY(2031, 3, 4);
const QDate NEXT_DAY = FIRST_DAY.addDays(1);

/// A pet care visit for two, on which both the manager and the portal change things after the rep has entered them.
class LaterChangesJourneyTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        // The MUPC audit lists its dental sticks twice, as two lines of their own.
        portal.changeVisit("forms", [](portal::Visit& visit) {
            visit.team = {5101, 5102};
            for (portal::Planogram& each : visit.project.planograms)
                each.content.replace(DENTAL_STICKS + '\n', DENTAL_STICKS + "!$\n" + DENTAL_STICKS + '\n');
        });
    }

    /// Every form but the audits and the scans is skipped.
    void workTheForms() {
        openForm("Orders");
        forms.skipForm("Manager declined");
        openForm("Inventory");
        forms.skipForm("Manager declined");
        openForm("Out Of Stock");
        forms.skipForm("Section is being remodeled");
        openForm("Credits And Returns");
        forms.skipForm("Product not carried");
        auditTheMupcProducts();
        openForm("UPC Level Audit");
        for (const char* item : {"Chicken", "Lamb", "Salmon"})
            forms.auditItem(item, {"Yes", "5.00"});
        forms.confirmForm();
        openForm("Back Room Scan");
        device.clock.setNow({FIRST_DAY, {14, 15, 0}});
        forms.typeScans({"471230010105"});
        forms.confirmForm();
    }

    /// The MUPC audit, one pass for each line of the dental sticks.
    void auditTheMupcProducts() {
        openForm("MUPC Level Audit");
        tapRow(1);
        forms.answerAudit({"Endcap", "3"});
        tapRow(2);
        forms.answerAudit({"Clip strip", "5"});
        forms.confirmForm();
    }

    /// Taps a row of the list on screen, for rows whose texts are the same.
    void tapRow(int index) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(item("list"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        ASSERT_TRUE(row) << "row " << index;
        tap(row);
    }

    void openForm(const QString& name) {
        waitForView("PlanogramView");
        tapText(name);
    }

    /// The payroll's row in the step menu, and whether the visit can go up.
    void expectPayroll(const QString& step, bool uploadable) {
        summary.showWorkOrder();
        EXPECT_EQ(summary.steps().last(), "Payroll: " + step);
        EXPECT_EQ(isEnabled("completeButton"), uploadable);
    }

    /// The pairs of the one request of this action, and of this form type, that the portal acted on.
    Fields acceptedOnce(const QString& action, const QString& formType = {}) const {
        QList<portal::Request> requests = portal.accepted(action);
        requests.removeIf([&](const portal::Request& request) { return request.value("form_type") != formType; });
        EXPECT_EQ(requests.size(), 1) << action.toStdString() << ' ' << formType.toStdString();
        return requests.value(0).fields();
    }

    /// Expects the one request of this action, and of this form type, to hold exactly these pairs beside the rep's, the
    /// visit's and the planogram's.
    void expectSent(const QString& action, const Fields& pairs, const QString& formType = {}) const {
        Fields withVersion = pairs;
        withVersion.insert("app_version", "1.0.0");
        expectPairs(acceptedOnce(action, formType), action, withVersion);
    }

    static void expectPairs(const Fields& sent, const QString& action, const Fields& pairs) {
        Fields expected{{"action", action},       {"user_security_level", "3"}, {"user_control_id", "8801"},
                        {"retailer_id_no", "41"}, {"division_id_no", "7"},      {"store_id_no", "4503"},
                        {"store_no", "36"},       {"project_id_no", "7003"},    {"order_control_id_no", "60103"}};
        if (action != PAYROLL)
            expected.insert("plano_id_no", "903");
        expected.insert(pairs);
        for (const auto& [key, value] : expected.asKeyValueRange())
            EXPECT_EQ(sent.value(key, "(not sent)"), value) << action.toStdString() << ": " << key.toStdString();
        for (const QString& key : sent.keys())
            EXPECT_TRUE(expected.contains(key)) << action.toStdString() << ": " << key.toStdString() << " was sent too";
    }

    /// The actions of every request that changed what the portal holds, in the order they came.
    QStringList writes() const {
        QStringList actions;
        for (const portal::Request& request : portal.requests()) {
            if (!READS.contains(request.action))
                actions << request.action +
                               (request.value("form_type").isEmpty() ? "" : ' ' + request.value("form_type"));
        }
        return actions;
    }

    FormPages forms{*this};
};

} // namespace

TEST_F(LaterChangesJourneyTest, WhatGoesUpIsWhatTheRepEnteredLastAfterTheManagerAndThePortalChangedThings) {
    startDay();
    openVisit("forms");
    openPlanogram("Dog and Cat Food 16 ft");
    workTheForms();
    planogram.openQuestions();
    planogram.answerAndEnd({"Yes"});
    signoff.skipSignoff(30);
    openVisit("forms");
    confirmPayroll({{"Dana Whitlock", 20}, {"Mateo", 10}});
    expectPayroll("Complete (shut, accept)", false);

    // The manager comes by and signs off for more minutes than the rep gave out.
    openPlanogram("Dog and Cat Food 16 ft");
    planogram.openQuestions();
    planogram.end();
    signoff.signOff("Glenn Okafor", 45);
    returnToSummary();
    expectPayroll("Ready For Payroll (open, x)", false);
    confirmPayroll({{"Dana Whitlock", 30}, {"Mateo", 15}});
    expectPayroll("Complete (shut, accept)", true);

    // After midnight the portal words the answer given otherwise, has taken Mateo off the team, and offers the
    // signoff's dates from the new day. The rep downloads the visit again.
    device.clock.setNow({NEXT_DAY, {0, 30}});
    portal.setToday(NEXT_DAY);
    portal.changeVisit("forms", [](portal::Visit& visit) {
        visit.team = {5101};
        visit.project.planograms.first().content.replace("1!|Yes!*0", "1!|Yes, by date!*0");
    });
    restart();
    openVisit("forms");
    const qsizetype downloads = portal.requests(DETAILS).size();
    tap("homeButton");
    schedules.waitUntilIdle();
    // The nearby list brings the selected visit's details along.
    tapText("Nearby");
    waitFor("the visit's details", [&] { return portal.requests(DETAILS).size() > downloads; });
    schedules.waitUntilIdle();

    openVisit("forms");
    expectPayroll("Ready For Payroll (open, x)", false);
    EXPECT_EQ(summary.steps().first(), "Planograms: All Complete (open, accept)");
    confirmPayroll({{"Dana Whitlock", 45}}, "Mateo left early");
    uploadVisit();

    EXPECT_THAT(writes(), ElementsAre(Config::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS, ORDER, INVENTORY, OUT_OF_STOCK,
                                      RETURNS, AUDIT + " edf", AUDIT + " uf", SCANS, QUESTIONS, PHOTO, PHOTO, PAYROLL));
    expectSent(ORDER, {{"skip_order", "1"}, {"othercomments", "11"}, {"recordcount", "0"}});
    // A skipped inventory goes up with a count of 0 for each item.
    Fields inventory{{"skip_inv", "0"}, {"recordcount", "6"}};
    for (int item = 1; item <= 6; ++item) {
        const QString n = QString::number(item);
        inventory.insert({{"item_count_id" + n, QString::number(30100 + item)},
                          {"item_control_id" + n, QString::number(30100 + item)},
                          {"order_quantity" + n, "0"}});
    }
    expectSent(INVENTORY, inventory);
    expectSent(OUT_OF_STOCK, {{"skip_oos", "1"}, {"othercomments", "12"}, {"recordcount", "0"}});
    expectSent(RETURNS, {{"skip_returns", "1"}, {"othercomments", "13"}, {"recordcount", "0"}});
    expectSent(AUDIT,
               {{"form_type", "edf"},
                {"rep_control_id", "5101"},
                {"skip_inv", "0"},
                {"question_count", "2"},
                {"recordcount", "2"},
                {"question_id_no_1", "351"},
                {"question_id_no_2", "352"},
                // Each line of the dental sticks once, with its own answers; the keys without a UPC count the
                // form's items, of which the two lines are the second and the third.
                {"UPC_1", "471230010495"},
                {"question_id_no_471230010495_0_1", "351"},
                {"question_id_no_471230010495_1_1", "352"},
                {"answer_471230010495_351_1", "Endcap"},
                {"answer_471230010495_352_1", "3"},
                {"answer_351_2", "Endcap"},
                {"answer_352_2", "3"},
                {"UPC_2", "471230010495"},
                {"question_id_no_471230010495_0_2", "351"},
                {"question_id_no_471230010495_1_2", "352"},
                {"answer_471230010495_351_2", "Clip strip"},
                {"answer_471230010495_352_2", "5"},
                {"answer_351_3", "Clip strip"},
                {"answer_352_3", "5"}},
               "edf");
    expectSent(AUDIT,
               {{"form_type", "uf"},
                {"rep_control_id", "5101"},
                {"skip_inv", "0"},
                {"question_count", "2"},
                {"recordcount", "3"},
                {"question_id_no_1", "361"},
                {"question_id_no_2", "362"},
                {"UPC_1", "471230010105"},
                {"answer_361_1", "Yes"},
                {"answer_362_1", "5.00"},
                {"UPC_2", "471230010235"},
                {"answer_361_2", "Yes"},
                {"answer_362_2", "5.00"},
                {"UPC_3", "471230010624"},
                {"answer_361_3", "Yes"},
                {"answer_362_3", "5.00"}},
               "uf");
    expectSent(SCANS,
               {{"ScanRecordCount", "1"}, {"storeScan1", "471230010105"}, {"storescandt1", "4-Mar-2031 02:15:00"}});
    expectSent(QUESTIONS, {{"provider_id_no", "210"},
                           {"rep_control_id", "5101"},
                           {"lat", " "},
                           {"lng", " "},
                           {"hdnactualallowedhours", ""},
                           {"hours_over_plan_explain", ""},
                           {"store_signoff_name", "Glenn Okafor"},
                           {"store_signoff_position", "Store Manager"},
                           {"store_signoff_comments", ""},
                           {"store_signoff_date", "03/04/2031"},
                           {"store_signoff_actual_hours", "45"},
                           {"rep_comments", ""},
                           {"question_id_no1", "301"},
                           {"question_type_id1", "1002"},
                           {"question_text1", "Did you rotate the stock by date?"},
                           // The label that the rep chose, with the portal's id for it.
                           {"question_response1", "Yes"},
                           {"question_response_id1", "1"},
                           {"enable_question_list", "301"},
                           {"enable_question_cnt", "1"},
                           {"recordcount", "1"}});
    expectSent(PAYROLL, {{"payroll_entry_by", "5101"},
                         {"payroll_date", "03/05/2031"},
                         {"payroll_entry_comment", "Mateo left early"},
                         {"skip_payroll", "false"},
                         {"rep_control_id1", "5101"},
                         {"actual_minutes1", "45"},
                         {"calculate_dtm_y_n1", "Y"},
                         {"recordcount", "1"}});
    // By their numbers: the scan form's picture came first.
    const QList<portal::Request> photos = portal.accepted(PHOTO);
    ASSERT_EQ(photos.size(), 2);
    for (const auto& [photo, marks] : {std::pair(photos[0], Fields{{"confirmForm", "Y"}, {"signature", "N"}}),
                                       std::pair(photos[1], Fields{{"confirmForm", "N"}, {"signature", "Y"}})}) {
        Fields pairs{{"rep_control_id", "5101"}, {"lat", " "}, {"lng", " "}, {"fileCount", "1"}, {"scanForm", "N"}};
        pairs.insert(marks);
        expectPairs(photo.fields(), PHOTO, pairs);
    }
}
