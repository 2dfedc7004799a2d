/*
 * Takes visits from download to deletion and checks the requests that the portal accepted, through
 * restarts, broken uploads, failing writes and changed details. open() starts the app, signs in
 * and selects the visit's first planogram; the tests then work its forms through the models,
 * upload, and compare the pairs sent. Because received() insists on exactly one accepted request,
 * it also proves that nothing went up twice. Portal changes and faults are set before the download
 * or upload that should meet them.
 */
#include "events/ModelUpdateEvent.h"
#include "events/SetDataEvent.h"
#include "models/SelectedFormModel.h"
#include "models/SelectedPlanogramModel.h"
#include "models/SelectedScheduleModel.h"
#include "services/local/Transaction.h"
#include "support/AppTest.h"
#include "support/DatabaseFault.h"
#include "support/PlanogramWork.h"
#include "utils/FormUtil.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

#include <QRegularExpression>

namespace {

using Config = ServiceConfigUtil;
using testing::IsSupersetOf;

// Item lines of the "forms" visit's audits.
const QString chicken = "Dry Dog Food~30101~471230010105~WG-410~Waggleton Chicken &amp; Rice 15 lb~552010~2";
// The third field is the UPC that the tests look for in the requests. Both lines have to match the
// portal's raw content to the letter, "&amp;" included, because a replace() that finds nothing
// changes nothing and reports nothing.
const QString salmon = "Cat Food~30105~471230010624~WG-414~Purrington Salmon Pâté 3 oz~552038~24";

// visit and planogram come from the latest open(), so a pointer taken from them before a restart
// is out of date afterwards. A download without a restart needs no new lookup: the tests go on
// reading new items through the same planogram.
class WholeVisitTest : public AppTest {
protected:
    /// Starts the app, or starts it again, and goes to the visit's first planogram.
    void open(const QString& name) {
        startApp();
        signIn();
        visit = selectVisit(name);
        planogram = visit->details->planograms.constFirst();
        // A failed ASSERT leaves only this method; the calling test runs on.
        ASSERT_TRUE(get<SelectedPlanogramModel>().setSelectedPlanogram(planogram));
    }

    // Built anew for each call, so it works on the injector of the app that is running now.
    PlanogramWork rep() { return PlanogramWork(app->context().injector); }
    SelectedScheduleModel& schedules() { return get<SelectedScheduleModel>(); }
    FormPtr form(const QString& type) const { return FormUtil::getFormByLabel(planogram, type); }

    /// Fetches the visit's details again, with no planogram open.
    bool downloadAgain() {
        get<SelectedPlanogramModel>().setSelectedPlanogram(nullptr);
        schedules().loadSelectedSchedule();
        // True means that loading has ended, not that the details arrived; the tests check the
        // content themselves.
        return waitUntil([&] { return !schedules().loading(); });
    }

    /// The pairs, as "key=value", of the one request of that action that the portal accepted.
    QStringList received(const QString& action, const QString& formType = {}) const {
        QList<portal::Request> requests = portal.accepted(action);
        // With the default empty type, requests that carry a form type are left out, so the two
        // audits, which share an action, have to be asked for by "edf" or "uf".
        requests.removeIf([&](const portal::Request& request) { return request.value("form_type") != formType; });
        EXPECT_EQ(requests.size(), 1) << action.toStdString();
        QStringList pairs;
        // value(0) gives an empty request when there is none, so the test reports the wrong count
        // above and does not crash here.
        for (const auto& [key, value] : requests.value(0).pairs)
            pairs << key + '=' + value;
        return pairs;
    }

    void expectNothingLeft() {
        for (const QString table : {"schedules", "teammembers", "planograms", "answers", "forms", "formitems", "scans"})
            EXPECT_THAT(runSql(get<DatabaseConnection>(), "SELECT id FROM " + table), IsEmpty()) << table.toStdString();
        EXPECT_FALSE(QFile::exists(documentsPath(Config::PLANOGRAMS_LOCAL_FOLDER + visit->path())));
    }

    SchedulePtr visit;
    PlanogramPtr planogram;
};

TEST_F(WholeVisitTest, FromSignInToTheDeletedVisitNothingIsLostOrSentTwice) {
    open("forms");
    // The portal is gone from here, so all of this work has to be kept on the device alone.
    portal.stop();
    for (const FormPtr& each : std::as_const(planogram->forms))
        rep().fillIn(each);
    auto& forms = get<SelectedFormModel>();
    // This is the fifth item; the request counts from 1, so it goes up as order_quantity5=24.
    form(FormVO::ORDERS_LABEL)->formItems[4]->count = 24;
    for (const QString type : {FormVO::ORDERS_LABEL, FormVO::INVENTORY_LABEL, FormVO::OUT_OF_STOCK_LABEL})
        ASSERT_TRUE(forms.setSelectedForm(form(type)) && forms.completeSelectedForm());
    const FormPtr returns = form(FormVO::RETURNS_LABEL);
    // The third reason offered; its data goes up as othercomments=13.
    ASSERT_TRUE(forms.setSelectedForm(returns) && forms.skipSelectedForm(returns->skipReportingReasons.at(2)));

    // Ended with the audits and the scans unconfirmed, and before the visit's own row had caught up.
    ASSERT_TRUE(portal.start());
    // The restart needs the portal for the sign-in and the details, so it runs just for this call.
    open("forms");
    portal.stop();
    // Three completed forms and the skipped one: 3 + 1 = 4.
    EXPECT_EQ(planogram->formsCompleteCount, 4);
    // These forms were filled in before the restart and are only confirmed here, so their answers
    // have to come from storage.
    for (const QString type : {FormVO::MUPC_LABEL, FormVO::UPC_LABEL, FormVO::SCAN_SCREEN_LABEL}) {
        ASSERT_TRUE(get<SelectedFormModel>().setSelectedForm(form(type)));
        ASSERT_TRUE(get<SelectedFormModel>().completeSelectedForm());
    }
    rep().work(planogram, Stage::SignedOff);
    ASSERT_TRUE(get<SelectedPlanogramModel>().saveBitmapDataAsImage(PlanogramWork::jpeg(), {40.5, -83.25}));
    visit->details->teamMembers.constFirst()->timeWorked = PlanogramWork::MINUTES;
    ASSERT_TRUE(schedules().confirmPayroll("Busy day"));
    EXPECT_FALSE(rep().upload(planogram));

    // The upload breaks off among the forms, and again among the photos.
    ASSERT_TRUE(portal.start());
    // Each try gets one step further. The first loses the second audit, the second sends that
    // audit again and fails at the second photo, and the third sends what is left. Parts that got
    // through earlier must not be repeated.
    portal.fail(Config::ACTION_SUBMIT_UPC_DATA, portal::Fault::DropBefore, portal::When::nth(2));
    portal.fail(Config::ACTION_UPLOAD_IMAGE, portal::Fault::Http500, portal::When::nth(2));
    for (const bool gettingThrough : {false, false, true}) {
        open("forms");
        // open() has restarted the app, so this readiness was rebuilt from what was stored.
        ASSERT_TRUE(visit->summary && visit->summary->readyForUpload());
        EXPECT_EQ(rep().upload(planogram), gettingThrough);
    }
    schedules().submitPayroll();
    ASSERT_TRUE(waitUntil([&] { return visit->payrollSubmitted; }));

    // The 26 agrees with the two quantities entered, 2 + 24.
    EXPECT_THAT(received(Config::ACTION_SUBMIT_FORM_ORDER),
                IsSupersetOf({"item_control_id1=30101", "order_quantity1=2", "order_quantity5=24", "PiecePrice=26"}));
    EXPECT_THAT(received(Config::ACTION_SUBMIT_FORM_INVENTORY),
                IsSupersetOf({"order_quantity1=2", "order_quantity2=0"}));
    EXPECT_THAT(received(Config::ACTION_SUBMIT_FORM_OUT_OF_STOCK), IsSupersetOf({"item_control_id1=30101", "ch_1=0"}));
    EXPECT_THAT(received(Config::ACTION_SUBMIT_FORM_RETURNS), IsSupersetOf({"skip_returns=1", "othercomments=13"}));
    EXPECT_THAT(received(Config::ACTION_SUBMIT_UPC_DATA, "edf"),
                IsSupersetOf({"recordcount=2", "answer_471230010495_351_2=Home shelf", "answer_471230010495_352_2=0"}));
    EXPECT_THAT(received(Config::ACTION_SUBMIT_UPC_DATA, "uf"),
                IsSupersetOf({"answer_361_1=Yes", "answer_362_3=0.50"}));
    EXPECT_THAT(received(Config::ACTION_SUBMIT_FORM_SCANS),
                IsSupersetOf({"ScanRecordCount=1", "storeScan1=471230010105", "storescandt1=4-Mar-2031 09:30:00"}));
    EXPECT_THAT(
        received(Config::ACTION_SUBMIT_QUESTIONS_WORKORDER),
        IsSupersetOf({"question_response1=Yes", "store_signoff_name=Dana Whitlock", "store_signoff_actual_hours=10"}));
    EXPECT_THAT(received(Config::ACTION_CONFIRM_PAYROLL), IsSupersetOf({"payroll_entry_comment=Busy day"}));
    QStringList photos;
    for (const portal::Request& upload : portal.accepted(Config::ACTION_UPLOAD_IMAGE)) {
        photos << upload.fileName;
        EXPECT_EQ(upload.fileBytes, PlanogramWork::jpeg());
    }
    // The position given with the photo, 40.5 and -83.25, is part of its name; the signature has
    // none and shows NaN twice. The try that failed is not among the accepted requests, so each
    // name appears once.
    EXPECT_THAT(photos, ElementsAre("0_NaN_NaN_signature.jpg", "1_40.5_-83.25.jpg"));

    schedules().closeSchedule();
    // The model may still hold the planogram after the close. A save that went through would write
    // rows for a visit that is gone.
    EXPECT_FALSE(get<SelectedPlanogramModel>().saveSelectedPlanogram()) << "Nothing brings the visit back";
    expectNothingLeft();
}

TEST_F(WholeVisitTest, EachAuditLineGoesUpOnceWithItsOwnAnswersUnderTheUpcThatThePortalGaveLast) {
    // The MUPC audit lists its second product twice; the UPC audit lists its first product again at the end.
    const QString dentalSticks = "Dog Treats~30104~471230010495~WG-413~Waggleton Dental Sticks 18 ct~552031~8";
    // Items are parted by "!$" and a newline, so a line followed directly by a newline is the last
    // of its list. That is why the additions land at the end, and why each carries "!$" in front.
    portal.changeVisit("forms", [&](portal::Visit& changed) {
        for (portal::Planogram& each : changed.project.planograms) {
            each.content.replace(dentalSticks + '\n', dentalSticks + "!$\n" + dentalSticks + '\n');
            each.content.replace(salmon + '\n', salmon + "!$\n" + chicken + '\n');
        }
    });
    open("forms");
    auto& forms = get<SelectedFormModel>();
    // Answers one item's questions in order, one label each. A failed ASSERT inside leaves only
    // the lambda.
    const auto passOver = [&](const QString& type, int item, const QStringList& labels) {
        ASSERT_TRUE(forms.setSelectedForm(form(type)) && forms.setSelectedFormItem(form(type)->formItems.value(item)));
        forms.startQuestions(type == FormVO::UPC_LABEL);
        for (const QString& label : labels) {
            PlanogramWork::answer(forms, label);
            forms.getNextQuestion();
        }
        ASSERT_TRUE(forms.endQuestions());
    };
    ASSERT_EQ(form(FormVO::MUPC_LABEL)->formItems.size(), 3);
    // Of the three lines only the second is audited. The third has the same product but no
    // answers, so the request below must hold one record and not two.
    passOver(FormVO::MUPC_LABEL, 1, {"Endcap", "3"});
    ASSERT_TRUE(forms.completeSelectedForm());
    // Each line has its own price, which shows where an answer ended up. The first and the fourth
    // line are the same product, so matching them by UPC alone would mix 1.00 with 4.00.
    const QList<QStringList> upcPasses{{"Yes", "1.00"}, {"No", "2.00"}, {"Yes", "3.00"}, {"No", "4.00"}};
    ASSERT_EQ(form(FormVO::UPC_LABEL)->formItems.size(), upcPasses.size());
    for (int item = 0; item < upcPasses.size(); ++item)
        passOver(FormVO::UPC_LABEL, item, upcPasses[item]);
    ASSERT_TRUE(forms.completeSelectedForm());

    // The portal corrects a UPC after its item was audited; the details come again, and once more after a restart.
    portal.changeVisit("forms", [](portal::Visit& changed) {
        // Only the UPC of the third line changes, from ...624 to ...631; the rest of the line
        // stays the same.
        for (portal::Planogram& each : changed.project.planograms)
            each.content.replace("471230010624", "471230010631");
    });
    get<SelectedPlanogramModel>().setSelectedPlanogram(nullptr);
    schedules().loadSelectedSchedule();
    ASSERT_TRUE(waitUntil([&] { return !schedules().loading(); }));
    ASSERT_EQ(form(FormVO::UPC_LABEL)->formItems[2]->upc, "471230010631");
    open("forms");
    // The item with the corrected UPC is still the one that was audited, so the form does not open
    // again.
    EXPECT_TRUE(form(FormVO::UPC_LABEL)->complete);
    rep().work(planogram, Stage::SignedOff);
    ASSERT_TRUE(rep().upload(planogram));

    const QStringList mupc = received(Config::ACTION_SUBMIT_UPC_DATA, "edf");
    EXPECT_THAT(mupc, IsSupersetOf({"recordcount=1", "answer_471230010495_351_1=Endcap", "answer_351_2=Endcap"}));
    EXPECT_THAT(mupc.filter(QRegularExpression("^UPC_")), ElementsAre("UPC_1=471230010495"));
    const QStringList upc = received(Config::ACTION_SUBMIT_UPC_DATA, "uf");
    EXPECT_THAT(upc, IsSupersetOf({"recordcount=4", "answer_361_1=Yes", "answer_362_1=1.00", "answer_361_2=No",
                                   "answer_362_2=2.00", "answer_361_3=Yes", "answer_362_3=3.00", "answer_361_4=No",
                                   "answer_362_4=4.00"}));
    // The third record has the new UPC together with the answers given under the old one, Yes and
    // 3.00.
    EXPECT_THAT(upc.filter(QRegularExpression("^UPC_")),
                ElementsAre("UPC_1=471230010105", "UPC_2=471230010235", "UPC_3=471230010631", "UPC_4=471230010105"));
}

TEST_F(WholeVisitTest, AnAuditLineThatNewDetailsBringToAConfirmedAuditIsAuditedBeforeTheVisitIsReady) {
    open("forms");
    rep().work(planogram, Stage::SignedOff);
    visit->details->teamMembers.constFirst()->timeWorked = PlanogramWork::MINUTES;
    ASSERT_TRUE(schedules().confirmPayroll(""));
    // Readiness has to be reached first, or its loss further down would prove nothing.
    ASSERT_TRUE(visit->summary && visit->summary->readyForUpload());

    // The UPC audit lists its first product again, at its end; the details come again, and once more after a restart.
    portal.changeVisit("forms", [](portal::Visit& changed) {
        for (portal::Planogram& each : changed.project.planograms)
            each.content.replace(salmon + '\n', salmon + "!$\n" + chicken + '\n');
    });
    ASSERT_TRUE(downloadAgain());
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "after the download");
        if (restarted)
            open("forms");
        // Three lines before, and the repeated first product makes four. It must count as a line
        // of its own although its product was audited already.
        ASSERT_EQ(form(FormVO::UPC_LABEL)->formItems.size(), 4);
        EXPECT_FALSE(form(FormVO::UPC_LABEL)->complete);
        EXPECT_FALSE(visit->summary && visit->summary->readyForUpload());
    }

    // Work resumes on a form that was confirmed before. Only after the new line has its answers
    // may the form and the visit count as done again.
    rep().work(planogram, Stage::SignedOff);
    ASSERT_TRUE(visit->summary && visit->summary->readyForUpload());
    ASSERT_TRUE(rep().upload(planogram));
    const QStringList upc = received(Config::ACTION_SUBMIT_UPC_DATA, "uf");
    EXPECT_THAT(upc, IsSupersetOf({"recordcount=4", "answer_361_3=Yes", "answer_361_4=Yes"}));
    EXPECT_THAT(upc.filter(QRegularExpression("^UPC_")),
                ElementsAre("UPC_1=471230010105", "UPC_2=471230010235", "UPC_3=471230010624", "UPC_4=471230010105"));
}

TEST_F(WholeVisitTest, AFormItsPlanogramAndItsVisitAreStoredTogetherOrNotAtAll) {
    open("no-questions");
    rep().fillIn(form(FormVO::INVENTORY_LABEL));
    // The steps run in order and stop at the first that fails. When the transaction ends without a
    // commit, its writes are undone, and the objects in memory have to go back with them.
    const auto confirm = [this](bool commit) {
        Transaction transaction(get<DatabaseConnection>());
        return get<SelectedFormModel>().completeSelectedForm() && schedules().saveSelectedSchedule() && commit &&
               transaction.commit();
    };
    {
        // The fault lasts for this block only, so the later calls can write again.
        const auto fault = DatabaseFault::writesTo(get<DatabaseConnection>(), "schedules");
        EXPECT_FALSE(confirm(true));
    }
    EXPECT_FALSE(confirm(false));
    // Neither try may leave a trace in memory: not the one that could not write, nor the one that
    // wrote but did not commit.
    EXPECT_FALSE(form(FormVO::INVENTORY_LABEL)->complete);
    EXPECT_EQ(visit->summary->planogramFormsCompleteCount, 0);

    EXPECT_TRUE(confirm(true));
    // The count is 1 and not 3, so the two failed tries were not added up.
    EXPECT_EQ(visit->summary->planogramFormsCompleteCount, 1);
}

TEST_F(WholeVisitTest, AReloadKeepsAsSentWhatCouldNotBeRecorded) {
    open("forms");
    rep().work(planogram, Stage::SignedOff);
    {
        // The portal takes everything, but the database cannot note that it did. Only the objects
        // in memory know what was sent.
        const auto fault = DatabaseFault::readOnly(get<DatabaseConnection>());
        ASSERT_TRUE(rep().upload(planogram));
    }
    // The reload meets stored rows that still call the parts unsent; they must not win over
    // memory.
    ASSERT_TRUE(downloadAgain());

    // Emptied so that the count below covers the second upload alone. That upload succeeds without
    // a single request.
    portal.clearRequests();
    EXPECT_TRUE(rep().upload(planogram));
    EXPECT_EQ(portal.requests().size(), 0);
}

TEST_F(WholeVisitTest, AFormThatGetsItemsAfterItsWorkOrderWentUpNeitherHoldsUpTheVisitNorFollowsIt) {
    open("no-questions");
    rep().work(planogram, Stage::SignedOff);
    visit->details->teamMembers.constFirst()->timeWorked = PlanogramWork::MINUTES;
    ASSERT_TRUE(schedules().confirmPayroll(""));
    // The form starts without items, which is how the visit could be finished and sent without it.
    ASSERT_TRUE(FormUtil::hasNothingToFillIn(form(FormVO::RETURNS_LABEL)));
    ASSERT_TRUE(rep().upload(planogram));

    portal.changeVisit("no-questions", [](portal::Visit& changed) {
        // The pattern has to match across line breaks, because the form's block may span several
        // lines.
        changed.project.planograms.first().content.replace(
            QRegularExpression("<rf>.*</rf>", QRegularExpression::DotMatchesEverythingOption),
            "<rf><skbl>N</skbl><items>Vitamins~30201~474560020202~SH-120~Vitamin C~771040~6~0-12</items></rf>");
    });
    ASSERT_TRUE(downloadAgain());
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "after a reload");
        if (restarted)
            open("no-questions");
        // The form now does have something to fill in; without that, the two checks below would
        // hold for the wrong reason.
        ASSERT_FALSE(FormUtil::hasNothingToFillIn(form(FormVO::RETURNS_LABEL)));
        EXPECT_TRUE(visit->summary && visit->summary->readyForUpload());
        EXPECT_TRUE(rep().upload(planogram));
    }
    // Covers the first upload and both later ones: the form never went up, neither empty nor with
    // its new item.
    EXPECT_THAT(portal.requests(Config::ACTION_SUBMIT_FORM_RETURNS), IsEmpty());
}

TEST_F(WholeVisitTest, ASkipGoesUpAsASkipOnceThePortalNoLongerOffersItsReason) {
    open("forms");
    const QStringList skipped{FormVO::ORDERS_LABEL, FormVO::RETURNS_LABEL, FormVO::OUT_OF_STOCK_LABEL,
                              FormVO::INVENTORY_LABEL, FormVO::MUPC_LABEL};
    for (const QString& type : skipped) {
        auto& forms = get<SelectedFormModel>();
        ASSERT_TRUE(forms.setSelectedForm(form(type)) &&
                    forms.skipSelectedForm(form(type)->skipReportingReasons.at(2)));
    }

    // The details are fetched again without that reason, and once more after a restart.
    portal.changeVisit("forms", [](portal::Visit& changed) {
        // Takes the reason out of the lists of all planograms. The skips made with it above are
        // already stored.
        for (portal::Planogram& each : changed.project.planograms)
            each.content.remove("~13!*Product not carried");
    });
    ASSERT_TRUE(downloadAgain());
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "after a reload");
        if (restarted)
            open("forms");
        for (const QString& type : skipped) {
            ASSERT_TRUE(get<SelectedFormModel>().setSelectedForm(form(type)));
            // Makes sure that the reason is really gone, so the one found below can only come from
            // the rep's own skip.
            ASSERT_FALSE(LabelValueVO::findByData(form(type)->skipReportingReasons, "13"));
            EXPECT_TRUE(form(type)->complete) << type.toStdString();
            EXPECT_EQ(form(type)->skipReason.value_or(LabelValueVO()).data, "13") << type.toStdString();
        }
    }

    // The rest of the visit was not worked, so the overall result does not matter here; what
    // counts is the three requests below.
    std::ignore = rep().upload(planogram);
    for (const auto& [action, skip] : {std::pair(Config::ACTION_SUBMIT_FORM_ORDER, "skip_order"),
                                       std::pair(Config::ACTION_SUBMIT_FORM_RETURNS, "skip_returns"),
                                       std::pair(Config::ACTION_SUBMIT_FORM_OUT_OF_STOCK, "skip_oos")}) {
        const QStringList sent = received(action);
        // The skip goes up with its reason and no records. The filter after it makes sure that no
        // item, quantity or price comes along.
        EXPECT_THAT(sent, IsSupersetOf(QStringList{QString(skip) + "=1", "othercomments=13", "recordcount=0"}));
        EXPECT_THAT(sent.filter(QRegularExpression("^(item_|order_quantity|ch_|PiecePrice)")), IsEmpty());
    }
}

TEST_F(WholeVisitTest, AReplyThatComesAfterTheClearIsDropped) {
    open("no-questions");
    rep().work(planogram, Stage::SignedOff);
    EventLog parts(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE);
    auto& forms = get<SelectedFormModel>();
    // Holds every request, so both submissions are still open when the data is cleared.
    portal.hold(portal::ANY_ACTION, portal::When::always());
    forms.setSelectedForm(form(FormVO::INVENTORY_LABEL));
    forms.submitForm();
    get<SelectedPlanogramModel>().submitQuestions();
    ASSERT_TRUE(waitUntil([&] { return portal.heldCount() == 2; }));

    bus().dispatch(SetDataEvent::CLEAR_DATA);
    // Normal behaviour comes back before the release, or the requests of loadList() would be held
    // as well and it could not finish.
    portal.behave();
    portal.release();
    loadList(); // By its end, the released replies would have arrived.

    EXPECT_THAT(parts.events, IsEmpty());
    // The dropped replies must not leave a model waiting for good, so both loading flags have to
    // be down.
    EXPECT_FALSE(forms.selectedFormLoading() || get<SelectedPlanogramModel>().loading());
    // A late reply that was still handled could write its form or planogram back into the emptied
    // tables.
    expectNothingLeft();
}

} // namespace
