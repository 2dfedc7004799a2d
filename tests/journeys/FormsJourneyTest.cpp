/*
 * Fills in the seven forms of one planogram and checks the exact fields the portal receives for
 * them. A test opens the forms one by one from the planogram's menu, then finishVisit answers,
 * signs, confirms payroll, restarts and uploads. After that expectForm compares whole requests, so
 * a missing, changed or additional field fails. One test covers counting, auditing and scanning
 * across restarts, the other covers skipping.
 */
#include "journeys/JourneyTest.h"
#include "support/Pictures.h"
#include "support/pages/FormPages.h"

namespace {

constexpr char ORDER[] = "set_i_store_work_order_pop_order";
constexpr char INVENTORY[] = "set_i_store_work_order_pop_inv";
constexpr char OUT_OF_STOCK[] = "set_i_store_work_order_pop_oos";
constexpr char RETURNS[] = "set_i_store_work_order_pop_returns";
constexpr char AUDIT[] = "setUpcData";
constexpr char SCANS[] = "setScanData";

class FormsJourneyTest : public JourneyTest {
protected:
    // Also serves as a restart in the middle of a test, since startDay launches the app and signs
    // in again.
    void goToForms() {
        startDay();
        openVisit("forms");
        openPlanogram("Dog and Cat Food 16 ft");
    }

    void openForm(const QString& name) {
        // The form before may still be closing; tapping too early would look for the name on the
        // wrong page.
        waitForView("PlanogramView");
        tapText(name);
    }

    // Keeps the date and changes the time of day, which ends up in the stamps of the scans.
    void setTime(QTime time) { device.clock.setNow({device.clock.now().date(), time}); }

    /// From the planogram's menu, by way of a restart, to the end of the upload.
    void finishVisit() {
        waitForView("PlanogramView");
        planogram.openQuestions();
        planogram.answerAndEnd({"Yes"});
        signoff.signOff("Glenn Okafor", 90);
        returnToSummary();
        confirmPayroll({{"Dana Whitlock", 90}});

        // Everything uploaded after this comes from what the app stored, not from what it still
        // held in memory.
        restart();
        openVisit("forms");
        uploadVisit();
    }

    /// Expects the portal to hold this form once, with these pairs beside the rep's and the planogram's, and no others.
    void expectForm(const QString& action, const QString& pairs) const {
        const Fields expected = _parse(pairs + " action=" + action +
                                       " user_security_level=3 user_control_id=8801 retailer_id_no=41 division_id_no=7"
                                       " store_id_no=4503 store_no=36 project_id_no=7003 order_control_id_no=60103"
                                       " plano_id_no=903");
        QList<Fields> held;
        for (const portal::Request& request : portal.accepted(action)) {
            // The two audits share an action.
            if (request.value("form_type") == expected.value("form_type"))
                held << request.fields();
        }
        // A failed ASSERT leaves this helper at once, which keeps first() below from being called
        // on an empty list. The test that called it carries on.
        ASSERT_EQ(held.size(), 1) << qPrintable(action);
        // Taken out because the expected pairs do not name it, and the comparison allows no
        // additional key.
        held.first().remove("app_version");
        EXPECT_THAT(_lines(held.first()), testing::ContainerEq(_lines(expected)));
    }

    FormPages forms{*this};

private:
    /// Pairs stand apart by spaces; a space in a value is written "+".
    static Fields _parse(const QString& pairs) {
        // Simplifying turns line breaks and indentation into single spaces, so the pairs can be
        // laid out over several lines. "answer_351_2=Clip+strip" becomes the value "Clip strip",
        // and "othercomments=" an empty one. A real plus sign cannot be written this way.
        Fields fields;
        for (const QString& pair : pairs.simplified().split(' '))
            fields.insert(pair.section('=', 0, 0), pair.section('=', 1).replace('+', ' '));
        return fields;
    }

    // Whole "key=value" strings let a failed comparison name the pairs that are missing or
    // unexpected.
    static std::vector<std::string> _lines(const Fields& fields) {
        std::vector<std::string> lines;
        for (const QString& key : fields.keys())
            lines.push_back((key + '=' + fields[key]).toStdString());
        return lines;
    }
};

TEST_F(FormsJourneyTest, AllSevenFormsReachThePortalThroughRestarts) {
    goToForms();
    openForm("Orders");
    forms.countItem("Chicken", 4);
    forms.findByBarcode("471230010495", "UPC-A");
    forms.pickCount(2);
    // Second thoughts about skipping leave no trace.
    tap("skipButton");
    // Picks a reason but leaves the skip page by the home button, so the order must go out with
    // skip_order=0, no comment and both counts.
    tapText("Manager declined");
    tap("homeButton");
    forms.confirmForm();

    openForm("Inventory");
    forms.countItem("Lamb", 7);
    // Moves on to the item after Lamb, so the 3 belongs to row 3 without that item being looked
    // up.
    tap("nextButton");
    forms.pickCount(3);
    forms.confirmForm();

    openForm("Out Of Stock");
    forms.toggleOutOfStock("Lamb");
    forms.countItem("Dental", 5);
    forms.confirmForm();

    openForm("Credits And Returns");
    forms.countItem("Salmon", 6);
    forms.confirmForm();

    // The audits and the scans are begun, and go on after a restart.
    openForm("UPC Level Audit");
    forms.auditItem("Chicken", {"Yes", "18.99"});
    forms.auditItem("Lamb", {"Yes", "7.49"});
    tap("homeButton");
    openForm("MUPC Level Audit");
    forms.auditItem("Dental", {"Endcap", "3"});
    tap("homeButton");
    openForm("Back Room Scan");
    setTime({14, 15, 0});
    // Of these three, "SHORT" is not sent, while the repeated code is kept as two scans. With the
    // camera's scan after the restart that makes a count of 3.
    forms.typeScans({"471230010105", "SHORT", "471230010105"});

    goToForms();
    openForm("UPC Level Audit");
    // A second audit of Lamb replaces the answers given before the restart: the portal gets one
    // row with No and 7.99, and nothing of Yes and 7.49.
    forms.auditItem("Lamb", {"No", "7.99"});
    forms.findByBarcode("471230010624", "UPC-A");
    forms.answerAudit({"No", "1.25"});
    forms.confirmForm();

    openForm("MUPC Level Audit");
    // Here a second audit of the same item adds a row instead. Dental is sent twice, as Endcap
    // with 3 and as Clip strip with 1.
    forms.auditItem("Dental", {"Clip strip", "1"});
    forms.confirmForm();

    openForm("Back Room Scan");
    // A different time from the typed scans, so the stamps show when each was made. They use a
    // twelve-hour clock: 14:20:09 is sent as 02:20:09.
    setTime({14, 20, 9});
    forms.scanWithCamera({"CASE-0042"});
    forms.takeScanFormPhoto(markedPicture({1400, 700}));
    forms.confirmForm();
    finishVisit();

    // Rows keep their number from the item list, so items without a count leave gaps: rows 1 and 4
    // are sent here. The inventory differs and sends all six, with 0 where nothing was counted.
    expectForm(ORDER, R"(skip_order=0 othercomments= recordcount=6 PiecePrice=6
        item_control_id1=30101 order_quantity1=4
        item_control_id4=30104 order_quantity4=2)");
    expectForm(INVENTORY, R"(skip_inv=0 recordcount=6
        item_count_id1=30101 item_control_id1=30101 order_quantity1=0
        item_count_id2=30102 item_control_id2=30102 order_quantity2=7
        item_count_id3=30103 item_control_id3=30103 order_quantity3=3
        item_count_id4=30104 item_control_id4=30104 order_quantity4=0
        item_count_id5=30105 item_control_id5=30105 order_quantity5=0
        item_count_id6=30106 item_control_id6=30106 order_quantity6=0)");
    expectForm(OUT_OF_STOCK, R"(skip_oos=0 othercomments= recordcount=4
        item_count_id2=30102 item_control_id2=30102 ch_2=0
        item_count_id4=30104 item_control_id4=30104 ch_4=5)");
    expectForm(RETURNS, "skip_returns=0 othercomments= recordcount=3 item_control_id3=30105 order_quantity3=6");
    expectForm(AUDIT, R"(form_type=uf rep_control_id=5101 skip_inv=0 question_count=2 recordcount=3
        question_id_no_1=361 question_id_no_2=362
        UPC_1=471230010105 answer_361_1=Yes answer_362_1=18.99
        UPC_2=471230010235 answer_361_2=No answer_362_2=7.99
        UPC_3=471230010624 answer_361_3=No answer_362_3=1.25)");
    expectForm(AUDIT, R"(form_type=edf rep_control_id=5101 skip_inv=0 question_count=2 recordcount=2
        question_id_no_1=351 question_id_no_2=352 answer_351_2=Clip+strip answer_352_2=1
        UPC_1=471230010495 question_id_no_471230010495_0_1=351 question_id_no_471230010495_1_1=352
        answer_471230010495_351_1=Endcap answer_471230010495_352_1=3
        UPC_2=471230010495 question_id_no_471230010495_0_2=351 question_id_no_471230010495_1_2=352
        answer_471230010495_351_2=Clip+strip answer_471230010495_352_2=1)");
    expectForm(SCANS, R"(ScanRecordCount=3
        storeScan1=471230010105 storescandt1=4-Mar-2031+02:15:00
        storeScan2=471230010105 storescandt2=4-Mar-2031+02:15:00
        storeScan3=CASE-0042 storescandt3=4-Mar-2031+02:20:09)");

    // Three flags make one word per photo: YNN is the signature, NYN the picture from the scan
    // form and NNY the confirmation. Their order of arrival is left open.
    QStringList photos;
    for (const portal::Request& photo : portal.accepted("set_photoload"))
        photos << photo.value("signature") + photo.value("scanForm") + photo.value("confirmForm");
    EXPECT_THAT(photos, testing::UnorderedElementsAre("YNN", "NYN", "NNY"));
}

TEST_F(FormsJourneyTest, SkippedFormsGoWithTheirReasonsAndWithoutTheirCounts) {
    goToForms();
    openForm("Orders");
    // Counted before the form is skipped, so that the expected recordcount=0 shows the count being
    // dropped.
    forms.countItem("Chicken", 4);
    forms.skipForm("Section is being remodeled");
    openForm("Inventory");
    forms.countItem("Chicken", 9);
    forms.skipForm("Manager declined");
    openForm("Out Of Stock");
    forms.skipForm("Manager declined");
    openForm("Credits And Returns");
    forms.skipForm("Product not carried");
    openForm("MUPC Level Audit");
    forms.skipForm("Product not carried");

    // These two cannot be skipped.
    openForm("UPC Level Audit");
    for (const char* item : {"Chicken", "Lamb", "Salmon"})
        forms.auditItem(item, {"Yes", "5.00"});
    forms.confirmForm();
    openForm("Back Room Scan");
    forms.typeScans({"471230010105"});
    forms.confirmForm();
    finishVisit();

    // The reason travels as a number: 12 for the remodeled section, 11 for the manager who
    // declined, 13 for the product not carried.
    expectForm(ORDER, "skip_order=1 othercomments=12 recordcount=0");
    expectForm(OUT_OF_STOCK, "skip_oos=1 othercomments=11 recordcount=0");
    expectForm(RETURNS, "skip_returns=1 othercomments=13 recordcount=0");
    expectForm(AUDIT, "form_type=edf rep_control_id=5101 skip_inv=0 question_count=2 recordcount=0");
    // A skipped inventory is sent without a skip mark. What shows the skipping is that the 9
    // counted for Chicken arrives as 0.
    const Fields inventory = acceptedOnce(INVENTORY);
    EXPECT_EQ(inventory["skip_inv"], "0");
    EXPECT_EQ(inventory["order_quantity1"], "0");
}

} // namespace
