/*
 * Checks what the service sends to the portal for each call tested here, field by field, and what
 * comes back on the event bus. Expected requests are written as "name=value" pairs joined by "|",
 * which fieldsOf turns into the same form as the recorded request. Most tests go through
 * expectSends, and form submissions through expectForm on top of it; file uploads compare by hand
 * because they carry neither the version nor the query. The tests change the fixture's user,
 * schedule and planogram before a call, so the expected pairs must follow those objects.
 */
#include "services/remote/ServiceTest.h"
#include "vos/AnswerVO.h"
#include "vos/DocVO.h"
#include "vos/FormItemVO.h"
#include "vos/QuestionVO.h"
#include "vos/RescheduleSelections.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/TeamMemberVO.h"

namespace {

// Each of these blocks starts with "|" so it can be appended to an action pair. The numbers have
// to agree with the fixture's user, schedule and planogram. The order of definition matters too,
// since later strings are built from earlier ones when the program starts.
const QString USER = "|user_security_level=3|user_control_id=8801";
const QString REP = USER + "|rep_control_id=5101";
const QString STORE_PROJECT = "|retailer_id_no=41|division_id_no=7|store_id_no=4503|store_no=36|project_id_no=7003";
const QString VISIT = STORE_PROJECT + "|order_control_id_no=60103";
// Unlike VISIT, this has no division_id_no and no store_no, so the two can't be swapped.
const QString SHIPMENT = "|retailer_id_no=41|store_id_no=4503|project_id_no=7003|order_control_id_no=60103";
const QString PLANOGRAM = VISIT + "|plano_id_no=903";

// With no id given, the answer has text alone, and the questions work order then expects a blank
// response id.
AnswerPtr answer(const QString& label, const QString& id = {}) {
    return std::make_shared<AnswerVO>(AnswerVO{.label = label, .id = id});
}

// The type 1002 is fixed here and reappears as question_type_idN in the work order test. A null
// answer stands for a question left unanswered.
QuestionPtr question(int id, const QString& text = {}, const AnswerPtr& given = nullptr) {
    return std::make_shared<QuestionVO>(
        QuestionVO{.questionId = id, .questionText = text, .questionTypeId = 1002, .answer = given});
}

class Wire : public ServiceTest {
protected:
    /// The call sends exactly these pairs and the app's version, and the portal takes them.
    Outcome expectSends(const QString& pairs, std::string_view resultType, const std::function<void()>& call) {
        // Puts the expected pairs into failure messages, which would otherwise point at this
        // shared helper and not say which call failed.
        SCOPED_TRACE(pairs.toStdString());
        Outcome outcome = resultOf(call);
        // Looked up by action, not just as the latest request, because a call may be followed by
        // another request of its own.
        const portal::Request request = portal.last(fieldsOf(pairs).value("action"));
        EXPECT_EQ(request.fields(), fieldsOf(pairs + "|app_version=1.0.0"));
        EXPECT_EQ(request.path, "vexo_portal/mobile/controller/main.htx");
        // The clock is read again after the call, so this holds only while the test clock stands
        // still between the two.
        EXPECT_EQ(request.query, (portal::Pairs{{"ck", QString::number(device.clock.now().toMSecsSinceEpoch())}}));
        EXPECT_EQ(request.refusal, "");
        EXPECT_EQ(outcome.type, resultType);
        EXPECT_EQ(outcome.error, std::nullopt);
        // A reschedule is the one result expected to arrive without data.
        EXPECT_EQ(outcome.hasData, resultType != "setRescheduleResult");
        // The pairs themselves decide whether the result must carry the schedule: any text
        // containing "store_id_no" expects it, anything else expects null. Keep this in mind when
        // adding a call that names a store.
        EXPECT_EQ(outcome.extra.schedule, pairs.contains("store_id_no") ? schedule : nullptr);
        return outcome;
    }

    using Submit = void (DravlinService::*)(const FormPtr&, const UserVO&);
    // Takes a pointer to member, so one helper serves every submit method with this signature. It
    // adds USER and PLANOGRAM itself; callers pass just the form's own pairs, including
    // rep_control_id where the form sends it.
    void expectForm(const QString& pairs, Submit submit, const FormPtr& form) {
        const Outcome outcome =
            expectSends(pairs + USER + PLANOGRAM, "selectedFormResult", [&] { (service().*submit)(form, user); });
        EXPECT_EQ(outcome.extra.form, form);
        EXPECT_EQ(outcome.extra.planogram, planogram);
    }

    /// Of four items, the second has two sets of answers, the third one and the others none.
    FormPtr makeAudit(const QString& type) {
        // Answers match the form's questions by position: the first belongs to question 71, the
        // second to 72.
        const auto set = [](const QString& first, const QString& second) {
            return std::make_shared<AnswerSetVO>(AnswerSetVO{{answer(first), answer(second)}});
        };
        FormPtr form = makeForm(type, {0, 0, 0, 0});
        form->questions = {question(71), question(72)};
        // The empty set in the middle must neither be sent nor use up a number, so "c" and "d"
        // count as the second pass, not the third.
        form->formItems[1]->answerSets = {set("a", "b"), std::make_shared<AnswerSetVO>(), set("c", "d")};
        form->formItems[2]->answerSets = {set("e", "f")};
        return form;
    }
};

TEST_F(Wire, SignInAndLists) {
    // The password holds characters that form encoding treats specially. Left unescaped, "+" would
    // be read as a space, "%41" as "A", and "&" would end the field early.
    expectSends("action=checkUserPass|user_email=mateo+field@dravlin.example|user_pass=año+1 & %41=#é", "loginResult",
                [&] { service().login("mateo+field@dravlin.example", "año+1 & %41=#é"); });
    const QString email = "|user_email=demo@dravlin.example|provider_id_no=210";
    expectSends("action=update_mobile_terms|mobile_terms_accepted=Y" + email + REP, "updateMobileTermsResult",
                [&] { service().updateMobileTerms(user, true); });
    expectSends("action=get_mobile_kx_app|rep_control_id=5101" + email, "currentAppVersionResult",
                [&] { service().getCurrentAppVersion(user); });

    // German writes a decimal comma, so a coordinate formatted with the default locale would go
    // out as "40,1".
    QLocale::setDefault(QLocale::German);
    // An unknown position is sent as a single space, not as "nan" and not left out.
    expectSends("action=i_field_portal_schedule_review|provider_id_no=210|lat= |lng= " + REP, "scheduleListResult",
                [&] { service().getSchedules(user, NOT_A_NUMBER, NOT_A_NUMBER); });
    // The longitude needs nine significant digits; formatting with six would round it to -83.
    expectSends("action=geo_i_field_portal_schedule_review|provider_id_no=210|lat=40.1|lng=-83.0000001" + REP,
                "localScheduleListResult", [&] { service().getLocalSchedules(user, 40.1, -83.0000001); });
    // The default locale belongs to the whole process, so it has to be put back before other tests
    // run.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Wire, DetailsRescheduleAndDocuments) {
    expectSends("action=i_field_store_project_detail_review" + VISIT + REP, "scheduleDetailsResult",
                [&] { service().getScheduleDetails(schedule, user); });
    // The appended store_no repeats a name already in VISIT, this time with the store's id 4503 in
    // place of 36.
    expectSends("action=getRescheduleValues" + VISIT + REP + "|store_no=4503", "getRescheduleDataResult",
                [&] { service().getRescheduleData(schedule, user); });

    // The app follows each of these with a request for the list, whose result would be taken for the next call's.
    portal.hold("i_field_portal_schedule_review", portal::When::always());
    const QString common = "action=setReschedule|provider_id_no=210|origdate=3/4/31" + VISIT + REP;
    // The day and the reason are filled in from the start, yet a "confirm" must not send them. A
    // "reschedule" sends their values, 88 and 2, never the labels.
    RescheduleSelections choice{"confirm", LabelValueVO{"Friday", "88"}, LabelValueVO{"Ill", "2"}, "Flu"};
    // Captures by reference, so the change of rescheduleType below takes effect in the second
    // send.
    const auto send = [&] { service().setReschedule(choice, schedule, user); };
    expectSends(common + "|data_action=confirm", "setRescheduleResult", send);
    choice.rescheduleType = "reschedule";
    // A bare "0" as the reply must also count as success, since expectSends requires that there is
    // no error.
    portal.reply("setReschedule", "0");
    expectSends(common + "|data_action=reschedule|newcalendar_id_no=88|resched_reason_control_id=2|resched_comment=Flu",
                "setRescheduleResult", send);

    const auto doc = std::make_shared<DocVO>(DocVO{.trainControlId = 304, .trainFilename = "ladder-safety.txt"});
    const Outcome info = expectSends("action=readDoc|train_control_id=304|train_filename=ladder-safety.txt",
                                     "documentInfoResult", [&] { service().getDocumentInfo(doc); });
    // The missing document is reported as ordinary data; expectSends has already checked that no
    // error was set.
    EXPECT_EQ(info.data, "Document Not Available");
    EXPECT_EQ(info.extra.doc, doc);
}

TEST_F(Wire, StepsBeforeTheWork) {
    // The two calls that fetch data send the rep and the security level but no user_control_id.
    // The two that confirm send USER, without the rep.
    const QString reader = "|rep_control_id=5101|user_security_level=3";
    expectSends("action=x_store_precall_review" + STORE_PROJECT + reader, "getConfirmPrecallResult",
                [&] { service().getConfirmPrecallData(schedule, user); });
    // The line break in the notes has to reach the portal unchanged.
    expectSends("action=set_x_store_precall_review|precall_name=Ann|precall_position=Owner|precall_notes=Dock\n2" +
                    STORE_PROJECT + USER,
                "confirmPrecallResult", [&] { service().confirmPrecall("Ann", "Owner", "Dock\n2", schedule, user); });
    expectSends("action=i_field_fixture_receipt_confirm" + SHIPMENT + reader, "getConfirmComponentsResult",
                [&] { service().getConfirmComponentsData(schedule, user); });
    expectSends("action=set_i_field_fixture_receipt_confirm" + SHIPMENT + USER, "confirmComponentsResult",
                [&] { service().confirmComponents(schedule, user); });
    // Each coordinate is handled on its own: a known latitude goes out as 40 beside a blank
    // longitude. The empty caller id is still sent as an empty field.
    expectSends("action=action_set_ivr_info|total_team=2|lat=40|lng= |caller_id=|provider_id_no=210" + VISIT + REP,
                "confirmIvrResult", [&] { service().confirmIvr(2, 40, NOT_A_NUMBER, {}, schedule, user); });

    // Checked last, so it covers all the calls above: none of them may create the log folder.
    EXPECT_FALSE(QDir(documentsPath("dravlin/logs")).exists());
}

TEST_F(Wire, CountFormsKeepTheGapsInTheirNumbers) {
    const QString ids = "|recordcount=3|item_control_id1=501|item_control_id3=503";
    const QString countIds = "|item_count_id1=501|item_count_id3=503";
    const QString quantities = "|order_quantity1=2|order_quantity3=5";
    // A count of -1 marks an item not counted. Its fields are left out but its number isn't
    // reused, so the third item stays number 3 and recordcount stays 3 although two items are
    // sent.
    const QList<int> counts{2, -1, 5};

    // The 7 equals 2 + 5; had the uncounted -1 been added in, it would be 6.
    expectForm("action=set_i_store_work_order_pop_order|skip_order=0|othercomments=|PiecePrice=7" + ids + quantities,
               &DravlinService::submitOrderForm, makeForm("Orders", counts));
    expectForm("action=set_i_store_work_order_pop_returns|skip_returns=0|othercomments=" + ids + quantities,
               &DravlinService::submitReturnsForm, makeForm("Credits And Returns", counts));
    // Here the quantities travel as ch_N, and the count ids go along with the item ids.
    expectForm("action=set_i_store_work_order_pop_oos|skip_oos=0|othercomments=|ch_1=2|ch_3=5" + ids + countIds,
               &DravlinService::submitOutOfStockForm, makeForm("Out Of Stock", counts));

    const FormPtr inventory = makeForm("Inventory", counts);
    // A skip reason on an inventory changes nothing in the request: skip_inv stays 0 and the
    // counts are still sent.
    inventory->skipReason = {"Closed", "4"};
    expectForm("action=set_i_store_work_order_pop_inv|skip_inv=0" + ids + countIds + quantities,
               &DravlinService::submitInventoryForm, inventory);
}

TEST_F(Wire, SkippedAndEmptyOrders) {
    // The form has a counted item, but skipping drops it: recordcount is 0, PiecePrice is absent,
    // and the reason's value 4 goes out as othercomments.
    const FormPtr skipped = makeForm("Orders", {2});
    skipped->skipReason = {"Closed", "4"};
    expectForm("action=set_i_store_work_order_pop_order|skip_order=1|othercomments=4|recordcount=0",
               &DravlinService::submitOrderForm, skipped);
    // An order that is empty but not skipped still sends its price, as 0.
    expectForm("action=set_i_store_work_order_pop_order|skip_order=0|othercomments=|recordcount=0|PiecePrice=0",
               &DravlinService::submitOrderForm, makeForm("Orders"));
}

TEST_F(Wire, Audits) {
    // Both audit kinds send these answers, numbered by question id and the item's position. The
    // second item has two filled passes under the same names, so the later one remains: "c" and
    // "d", not "a" and "b".
    const QString common = "action=setUpcData|rep_control_id=5101|skip_inv=0|question_count=2"
                           "|question_id_no_1=71|question_id_no_2=72"
                           "|answer_71_2=c|answer_72_2=d|answer_71_3=e|answer_72_3=f";
    // recordcount covers all four items, while a UPC is sent just for the two that have answers,
    // under their positions 2 and 3.
    expectForm(common + "|form_type=uf|recordcount=4|UPC_2=0502|UPC_3=0503", &DravlinService::submitUpcForm,
               makeAudit("UPC Level Audit"));
    // Here records are passes, numbered 1 to 3 across the items, so 0502 appears twice. Question
    // names hold the UPC, the question's index from 0 and the pass; answer names hold the question
    // id instead of the index. Thus "f" is answer_0503_72_3, and its question is
    // question_id_no_0503_1_3.
    expectForm(common + "|form_type=edf|recordcount=3|UPC_1=0502|UPC_2=0502|UPC_3=0503"
                        "|question_id_no_0502_0_1=71|question_id_no_0502_1_1=72|answer_0502_71_1=a|answer_0502_72_1=b"
                        "|question_id_no_0502_0_2=71|question_id_no_0502_1_2=72|answer_0502_71_2=c|answer_0502_72_2=d"
                        "|question_id_no_0503_0_3=71|question_id_no_0503_1_3=72|answer_0503_71_3=e|answer_0503_72_3=f",
               &DravlinService::submitMupcForm, makeAudit("MUPC Level Audit"));
}

TEST_F(Wire, AnAuditSendsThePlaceOfAQuestionThatAsksNothingAsUnanswered) {
    const auto radio = [](int id) {
        QuestionPtr asked = question(id);
        asked->formElement = QuestionVO::RADIO_ELEMENT;
        asked->answers = {answer("Yes", "1")};
        return asked;
    };
    const QString common = "action=setUpcData|rep_control_id=5101|skip_inv=0|question_count=3"
                           "|question_id_no_1=71|question_id_no_2=73|question_id_no_3=72"
                           "|answer_71_1=a|answer_73_1=-99999|answer_72_1=b";
    for (const QString type : {FormVO::UPC_LABEL, FormVO::MUPC_LABEL}) {
        FormPtr audit = makeForm(type, {0, 0});
        audit->questions = {radio(71), question(73), radio(72)};
        audit->questions[1]->formElement = "upload";
        // The null in the middle keeps the answers aligned with the questions. It is sent as
        // -99999 for question 73, so "b" still belongs to 72.
        audit->formItems[0]->answerSets = {std::make_shared<AnswerSetVO>(AnswerSetVO{{answer("a"), {}, answer("b")}})};
        // A pass with nothing in it sends nothing, as ever.
        audit->formItems[1]->answerSets = {std::make_shared<AnswerSetVO>(AnswerSetVO{{{}, {}, {}}})};
        // The two kinds treat the blank second item differently. The UPC audit counts it and sends
        // UPC_2 without answers; the MUPC audit counts passes, so it sends one record and no trace
        // of 0502.
        if (type == FormVO::UPC_LABEL)
            expectForm(common + "|form_type=uf|recordcount=2|UPC_1=0501|UPC_2=0502", &DravlinService::submitUpcForm,
                       audit);
        else
            expectForm(common + "|form_type=edf|recordcount=1|UPC_1=0501|question_id_no_0501_0_1=71"
                                "|question_id_no_0501_1_1=73|question_id_no_0501_2_1=72|answer_0501_71_1=a"
                                "|answer_0501_73_1=-99999|answer_0501_72_1=b",
                       &DravlinService::submitMupcForm, audit);
    }
}

TEST_F(Wire, ScanTimesAreLocalAndOnTheTwelveHourClock) {
    // The first time is handed over in UTC and must come back as local 15:07:09, written 03:07:09
    // with no AM or PM. The second shows that half past midnight is written 12:30, not 00:30.
    const QList<QDateTime> times{QDateTime(QDate(2031, 1, 5), QTime(15, 7, 9)).toUTC(),
                                 QDateTime(QDate(2031, 3, 1), QTime(0, 30))};
    expectSends("action=setScanData|ScanRecordCount=2|storeScan1=A1|storescandt1=5-Jan-2031 03:07:09"
                "|storeScan2=B2|storescandt2=1-Mar-2031 12:30:00" +
                    USER + PLANOGRAM,
                "selectedFormResult", [&] {
                    service().submitScanForm(makeForm("Scan Screen"), user, {"A1", "B2"}, times);
                });
}

TEST_F(Wire, QuestionsWorkOrder) {
    const QString common = "action=set_i_store_work_order_process_full_complete|provider_id_no=210|lat=40.5|lng=-83"
                           "|hdnactualallowedhours=|hours_over_plan_explain=" +
                           REP + PLANOGRAM;
    // Reads the planogram when called, so the values filled in further down show up in the second
    // send.
    const auto send = [&] { service().submitQuestionsWorkorder(planogram, user, 40.5, -83); };
    // With nothing filled in, the sign-off fields still go out, blank or 0, but the
    // enable_question fields are absent.
    expectSends(common + "|store_signoff_name=|store_signoff_position=|store_signoff_comments=|store_signoff_date="
                         "|store_signoff_actual_hours=0|rep_comments=|recordcount=0",
                "questionsWorkorderResult", send);

    planogram->signoffName = "Ann";
    planogram->selectedManagerTitle = {"Store Manager", "SM"};
    planogram->signoffManagerComments = "Fine";
    planogram->selectedSignoffDateString = {"Today", "03/04/2031"};
    // Sent as it stands, in minutes, under store_signoff_actual_hours.
    planogram->selectedTotalTeamMinutes = 45;
    planogram->signoffRepComments = "Busy";
    // Three cases: an answer with an id, no answer, which sends -99999 with id 0, and an answer
    // without an id, which sends its text and a blank id.
    planogram->questions = {question(11, "Set?", answer("Yes", "9")), question(12, "Why?"),
                            question(13, "Note", answer("50% off"))};
    const Outcome outcome =
        expectSends(common + "|store_signoff_name=Ann|store_signoff_position=SM|store_signoff_comments=Fine"
                             "|store_signoff_date=03/04/2031|store_signoff_actual_hours=45|rep_comments=Busy"
                             "|recordcount=3|enable_question_cnt=3|enable_question_list=11, 12, 13"
                             "|question_id_no1=11|question_type_id1=1002|question_text1=Set?"
                             "|question_response1=Yes|question_response_id1=9"
                             "|question_id_no2=12|question_type_id2=1002|question_text2=Why?"
                             "|question_response2=-99999|question_response_id2=0"
                             "|question_id_no3=13|question_type_id3=1002|question_text3=Note"
                             "|question_response3=50% off|question_response_id3=",
                    "questionsWorkorderResult", send);
    // The result holds the portal's whole reply, whereas the uploads below strip its leading part.
    EXPECT_EQ(outcome.data.toUtf8(), portal.last().reply);
    EXPECT_EQ(outcome.extra.planogram, planogram);
}

TEST_F(Wire, PayrollNumbersOnlyThoseWhoWorked) {
    const QString common = "action=i_field_store_work_order_payroll_process|payroll_entry_by=5101"
                           "|payroll_date=03/04/2031|payroll_entry_comment=Late" +
                           USER + VISIT;
    const auto send = [&] { service().submitPayroll(schedule, user); };
    const auto member = [](int id, int minutes, bool calcDTM = false) {
        return std::make_shared<TeamMemberVO>(
            TeamMemberVO{.repControlId = id, .timeWorked = minutes, .calcDTM = calcDTM});
    };
    // Set to apply always, because this test sends payroll three times.
    portal.reply("i_field_store_work_order_payroll_process", "0", portal::When::always());
    schedule->payrollSubmitDate = "03/04/2031";
    schedule->payrollComments = "Late";
    // With no team members at all, recordcount is missing from the request.
    schedule->details = std::make_shared<ScheduleDetailsVO>();
    expectSends(common + "|skip_payroll=false", "submitPayrollResult", send);

    // Members with -1 or 0 minutes are left out and the rest are renumbered without gaps, so
    // member 4 becomes row 2. The count forms above do the opposite and keep their gaps.
    schedule->details->teamMembers = {member(1, 30, true), member(2, -1), member(3, 0), member(4, 45)};
    expectSends(common + "|skip_payroll=false|recordcount=2|rep_control_id1=1|actual_minutes1=30|calculate_dtm_y_n1=Y"
                         "|rep_control_id2=4|actual_minutes2=45|calculate_dtm_y_n2=N",
                "submitPayrollResult", send);

    // A skipped payroll whose one member has no time does send recordcount=0, unlike the empty
    // team above.
    schedule->payrollSkipped = true;
    schedule->details->teamMembers = {member(2, -1)};
    expectSends(common + "|skip_payroll=true|recordcount=0", "submitPayrollResult", send);
}

TEST_F(Wire, PhotoFieldsComeFromTheFileName) {
    // Several socket buffers long, and with every byte that could upset a multipart body.
    const QByteArray picture = QByteArrayLiteral("\xff\xd8\0\r\n--\r\n\r\n").repeated(300'000);
    // The name's parts are split by "_": after a leading number, which doesn't appear among the
    // fields, come latitude and longitude, then optional markers. "NaN" becomes a single space,
    // and the markers can be combined.
    const std::pair<QString, QString> cases[]{
        {"3_40.5_-73.25.jpg", "|lat=40.5|lng=-73.25|signature=N|scanForm=N|confirmForm=N"},
        {"0_NaN_NaN_signature_questionId=77.jpg",
         "|lat= |lng= |signature=Y|scanForm=N|confirmForm=N|question_id_no=77"},
        {"0_1_2_scanForm_confirmForm.jpg", "|lat=1|lng=2|signature=N|scanForm=Y|confirmForm=Y"},
    };
    for (const auto& [name, pairs] : cases) {
        // Created before the upload, so that it hears the progress events, and anew for each case,
        // so that counts from an earlier picture don't mix in.
        EventLog progress(bus(), ServiceResponseEvent::UPLOAD_IMAGE_PROGRESS_RESULT);
        const QString path = makeFile(name, picture);
        const Outcome outcome = resultOf([&] { service().uploadImage(path, schedule, user, planogram); });

        const portal::Request request = portal.last();
        EXPECT_EQ(request.fields(), fieldsOf("action=set_photoload|fileCount=1" + pairs + REP + PLANOGRAM));
        EXPECT_THAT(request.query, IsEmpty());
        EXPECT_EQ(request.fileName, name);
        // Compared as a boolean so that a mismatch doesn't print megabytes of bytes.
        EXPECT_TRUE(request.fileBytes == picture);
        // The data is the reply without its "error=0~confirmation=" prefix; putting the prefix
        // back must give the reply exactly.
        EXPECT_EQ("error=0~confirmation=" + outcome.data.toUtf8(), request.reply);
        EXPECT_EQ(std::tie(outcome.extra.schedule, outcome.extra.planogram, outcome.extra.filePath),
                  std::tie(schedule, planogram, path));
        // Asserts rather than expects, because calling last() on an empty list below would be
        // invalid.
        ASSERT_FALSE(progress.events.isEmpty());
        // The total counts the whole multipart body, fields and boundaries included, so it exceeds
        // the picture's size.
        EXPECT_GT(progress.events.last().total, picture.size());
        EXPECT_EQ(progress.events.last().sent, progress.events.last().total);
    }
}

TEST_F(Wire, ErrorReport) {
    const Outcome outcome = resultOf([&] {
        service().setError(makeFile("error.zip", "PK"), user, {"Fōne", "Dravlin", "Android 14", "2.1", "Qt 6"});
    });
    const portal::Request request = portal.last();
    // The app_version here comes from the details passed in, 2.1, not the 1.0.0 that expectSends
    // adds to ordinary calls.
    EXPECT_EQ(request.fields(), fieldsOf("action=set_error|email_address=demo@dravlin.example|device_type=Fōne"
                                         "|app_name=Dravlin|os_version=Android 14|app_version=2.1"
                                         "|framework_version=Qt 6" +
                                         REP));
    EXPECT_THAT(request.query, IsEmpty());
    EXPECT_EQ(request.fileBytes, "PK");
    EXPECT_EQ("error=0~error_id_no=" + outcome.data.toUtf8(), request.reply);
}

} // namespace
