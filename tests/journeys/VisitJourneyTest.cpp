#include "journeys/JourneyTest.h"
#include "support/Pictures.h"
#include "utils/ServiceConfigUtil.h"

#include <QDirIterator>

namespace {

// Requests are looked up by these exact strings, and their "action" pair is compared with them as
// well.
constexpr char QUESTIONS[] = "set_i_store_work_order_process_full_complete";
constexpr char PHOTO[] = "set_photoload";
constexpr char PAYROLL[] = "i_field_store_work_order_payroll_process";

// One answer as the five numbered pairs that the questions request holds for it. An answer without
// an id still expects its question_response_id pair, with an empty value.
struct SentAnswer {
    int question;
    int type;
    QString text;
    QString response;
    QString responseId = "";
};

class VisitJourneyTest : public JourneyTest {
protected:
    /// Every kind of control, then photos, signoff and payroll, with no portal in reach.
    void workTheCerealAisleOffline() {
        // Signing in and opening the visit need the portal, so both come before it stops.
        startDay();
        openVisit("questions");
        portal.stop();
        // The position has to be known before the first photo: it becomes part of the photo's file
        // name and of the lat and lng pairs.
        emit device.location.positionUpdated(39.9718, -83.0462);

        openPlanogram("Cereal 24 ft");
        planogram.openQuestions();
        // "No" to the first question leads to a branch that asks for a date, question 217. After
        // the jump back, "Yes" takes the other way, and the nine answers go to questions 201 to
        // 209.
        planogram.answerAll({"No", "03/09/2031"});
        tap("firstButton");
        planogram.answerAll({"Yes", "06:15 AM", "No", "Zoë & Al", "25", "24", "3.49", "0042", "03/11/2031"});
        // Larger than what goes up: the portal is expected to get 1024 by 768, the same 4:3 shape.
        planogram.answerWithPhoto(markedPicture({2000, 1500}));
        tap("nextButton");
        // These seven go to questions 211 to 215, 218 and 219. Questions 216 and 220 are given
        // nothing here and are expected as -99999 with the id 0.
        planogram.answerAndEnd(
            {"Different", "20 ft", "84 in", "3", "15", "Shelf 2 = 50% empty, +1 bent", "A few gaps"});

        waitForView("SignoffView");
        tap("picturesRow");
        tap("cameraButton");
        takePicture(markedPicture({640, 480}));
        tap("rotateRightButton");
        tap("saveButton");
        tap("completeButton");
        waitForView("SignoffView");
        signoff.enterSignoffText("signoffManagerCommentsInput", "Looks good");
        signoff.enterSignoffText("signoffRepCommentsInput", "Tags to follow");
        signoff.signOff("Glenn O'Hara", 150);
        returnToSummary();
        confirmPayroll({{"Dana Whitlock", 150}}, "Stayed late");
    }

    // Starts on the summary with the portal running. The photo and question checks that follow
    // count accepted requests, so a retry that sent finished steps again would show up there as a
    // duplicate.
    void uploadThroughALostPhoto() {
        // The second photo is the signoff's picture; the question's photo has gone through by
        // then.
        portal.fail(PHOTO, portal::Fault::DropBefore, portal::When::nth(2));
        summary.complete();
        item("uploadImagesRetryButton");
        EXPECT_NE(textOf("errorLabel"), "");
        EXPECT_THAT(portal.requests(PAYROLL), IsEmpty());
        tap("uploadImagesRetryButton");

        // The confirmation number is the portal's reply to the questions request, though photos
        // and payroll are sent after it.
        const QString message = signoff.finishUpload();
        EXPECT_EQ(message, "Your workorder confirmation number is: " + portal.last(QUESTIONS).reply +
                               ". Keep this number with you to check and make sure your data is uploaded correctly to "
                               "your portal.");
        // Text missing from a list that is still loading would prove nothing, so the list has to
        // settle first.
        schedules.waitUntilIdle();
        EXPECT_FALSE(showsText("Cereal Aisle Reset"));
        // Looks for files at any depth. Empty folders may stay behind, and a folder that is gone
        // passes too.
        EXPECT_FALSE(QDirIterator(documentsPath(ServiceConfigUtil::PLANOGRAMS_LOCAL_FOLDER), QDir::Files,
                                  QDirIterator::Subdirectories)
                         .hasNext());
    }

    void expectTheCerealAisleAtThePortal() {
        _expectItsQuestions();
        _expectItsPhotos();
        // Payroll belongs to the visit, not to a planogram, so a plano_id_no, lat or lng pair in
        // it would fail as one sent too many.
        _expectPairs(acceptedOnce(PAYROLL), _aboutTheVisit({{"action", PAYROLL},
                                                            {"app_version", "1.0.0"},
                                                            {"payroll_entry_by", "5101"},
                                                            {"payroll_date", "03/04/2031"},
                                                            {"payroll_entry_comment", "Stayed late"},
                                                            {"skip_payroll", "false"},
                                                            {"rep_control_id1", "5101"},
                                                            {"actual_minutes1", "150"},
                                                            {"calculate_dtm_y_n1", "Y"},
                                                            {"recordcount", "1"}}));
    }

private:
    // The pairs inserted here replace any that the caller passed under the same key.
    static Fields _aboutTheVisit(Fields fields) {
        fields.insert({{"retailer_id_no", "12"},
                       {"division_id_no", "3"},
                       {"store_id_no", "4502"},
                       {"store_no", "142"},
                       {"project_id_no", "7002"},
                       {"order_control_id_no", "60102"},
                       {"user_security_level", "3"},
                       {"user_control_id", "8801"}});
        return fields;
    }

    static Fields _aboutThePlanogram(Fields fields) {
        fields.insert({{"plano_id_no", "902"}, {"rep_control_id", "5101"}, {"lat", "39.9718"}, {"lng", "-83.0462"}});
        return _aboutTheVisit(fields);
    }

    void _expectItsQuestions() {
        // The answer to a photo question is the file's path on the device. Its folders are the
        // retailer, division, store, project, order and planogram ids of the pairs below. Just the
        // text is compared, as the file itself is gone after the upload.
        const QString photo =
            documentsPath("dravlin/planograms/12/3/4502/7002/60102/902/images/0_39.9718_-83.0462_questionId=210.jpg");
        // The order of the rows counts, because a row's place becomes the number in its keys. Some
        // answers arrive otherwise than they were typed: "24" for question 206 comes as "24
        // inches" with the id 61, while "0042" keeps its zeros.
        const QList<SentAnswer> answers{
            {201, 1002, "Were you able to reset the aisle?", "Yes", "1"},
            {202, 1013, "What time did you start?", "06:15 AM"},
            {203, 1006, "Were the new shelf tags in the store?", "No", "2"},
            {204, 1000, "Who will order the tags?", "Zoë & Al"},
            {205, 1012, "How many facings does Morning Meadow have now?", "25"},
            {206, 1012, "How wide is the granola section?", "24 inches", "61"},
            {207, 1016, "What is the shelf price of Honey Oat Clusters?", "3.49"},
            {208, 1015, "Enter the four-digit number on the fixture label.", "0042"},
            {209, 1014, "When is the next delivery?", "03/11/2031", "3"},
            {210, 1021, "Take a photo of the finished aisle.", photo},
            {211, 1007, "Is the fixture as the guide shows it?", "Different", "2"},
            {212, 1010, "How long is the run?", "20 ft", "2"},
            {213, 1008, "How high is the fixture?", "84 in", "3"},
            {214, 1009, "How many items did not fit?", "3"},
            {215, 1017, "How many extra minutes did that take?", "15"},
            {216, 1022, "Take a close-up of the damage.", "-99999", "0"},
            // The portal gets every answer given, also on a branch that the rep went back from.
            {217, 1020, "On what date can you come back?", "03/09/2031"},
            {218, 1003, "Anything the account team should know?", "Shelf 2 = 50% empty, +1 bent"},
            {219, 1005, "How did you leave the aisle?", "A few gaps", "2"},
            {220, 1000, "Attach the signed layout on the portal.", "-99999", "0"},
        };
        // Both counts are written out and not taken from the rows above, so a new row means
        // changing them too.
        Fields expected = _aboutThePlanogram({{"action", QUESTIONS},
                                              {"provider_id_no", "210"},
                                              {"app_version", "1.0.0"},
                                              {"hdnactualallowedhours", ""},
                                              {"hours_over_plan_explain", ""},
                                              {"store_signoff_name", "Glenn O'Hara"},
                                              {"store_signoff_position", "Store Manager"},
                                              {"store_signoff_comments", "Looks good"},
                                              {"store_signoff_date", "03/04/2031"},
                                              {"store_signoff_actual_hours", "150"},
                                              {"rep_comments", "Tags to follow"},
                                              {"enable_question_cnt", "20"},
                                              {"recordcount", "20"}});
        QStringList ids;
        for (const SentAnswer& answer : answers) {
            ids << QString::number(answer.question);
            // Taken after the id is added, so numbering starts at 1: question 201 gives
            // question_id_no1, and question 220 gives question_id_no20.
            const QString n = QString::number(ids.size());
            expected.insert({{"question_id_no" + n, ids.last()},
                             {"question_type_id" + n, QString::number(answer.type)},
                             {"question_text" + n, answer.text},
                             {"question_response" + n, answer.response},
                             {"question_response_id" + n, answer.responseId}});
        }
        expected.insert("enable_question_list", ids.join(", "));
        _expectPairs(acceptedOnce(QUESTIONS), expected);
    }

    void _expectItsPhotos() {
        const QList<portal::Request> photos = portal.accepted(PHOTO);
        // The failed attempt is not among the accepted requests, so three photos make three
        // entries. A different count leaves this method before the indexing below, but the caller
        // still goes on to the payroll.
        ASSERT_EQ(photos.size(), 3);
        const auto pairsWith = [](const Fields& marks) {
            Fields fields{
                {"action", PHOTO}, {"fileCount", "1"}, {"signature", "N"}, {"scanForm", "N"}, {"confirmForm", "N"}};
            // Inserted last, so that a mark replaces its default: {"signature", "Y"} overrides the
            // "N" above.
            fields.insert(marks);
            return _aboutThePlanogram(fields);
        };

        // By their numbers, which follow the order they were taken in: the photo question's first.
        _expectPairs(photos[0].fields(), pairsWith({{"question_id_no", "210"}}));
        EXPECT_EQ(QImage::fromData(photos[0].fileBytes, "JPEG").size(), QSize(1024, 768));

        // No marks: a question_id_no pair on the signoff's picture would fail.
        _expectPairs(photos[1].fields(), pairsWith({}));
        const QImage turned = QImage::fromData(photos[1].fileBytes, "JPEG");
        EXPECT_EQ(turned.size(), QSize(480, 640));
        // The size would be the same after a turn to the left. Turning right brings about (200,
        // 80) of the 640 by 480 picture to this point, turning left about (440, 400).
        EXPECT_TRUE(hasColor(turned, {400, 200}, Qt::red));

        _expectPairs(photos[2].fields(), pairsWith({{"signature", "Y"}}));
        const QImage signature = QImage::fromData(photos[2].fileBytes, "JPEG");
        // Takes fractions of the width and height, so the checks don't depend on the signature's
        // size. Gray runs from 0 for black to 255 for white.
        const auto shade = [&](double x, double y) {
            return qGray(signature.pixel(int(x * signature.width()), int(y * signature.height())));
        };
        EXPECT_LT(shade(0.725, 0.5), 128) << "On the last stroke";
        // The same column higher up has to be nearly white, which a picture that is dark all over
        // would not pass.
        EXPECT_GT(shade(0.725, 0.2), 240);
    }

    /// Names the key that differs, which comparing the maps whole would not.
    static void _expectPairs(const Fields& sent, const Fields& expected) {
        for (const auto& [key, value] : expected.asKeyValueRange())
            EXPECT_EQ(sent.value(key, "(not sent)"), value) << key.toStdString();
        for (const QString& key : sent.keys())
            EXPECT_TRUE(expected.contains(key)) << key.toStdString() << " was sent too";
    }
};

} // namespace

TEST_F(VisitJourneyTest, WorkDoneOfflineArrivesOnceAndAsEntered) {
    workTheCerealAisleOffline();
    // With the portal stopped, the upload gets no further than its first step, the questions. The
    // rep leaves it there and tries again later in the same run.
    summary.complete();
    item("questionsRetryButton");
    tap("homeButton");
    waitForView("SummaryView");

    ASSERT_TRUE(portal.start());
    uploadThroughALostPhoto();
    expectTheCerealAisleAtThePortal();
}

TEST_F(VisitJourneyTest, TheSameArrivesWhenItHasToBeReadBackFromTheDevice) {
    workTheCerealAisleOffline();
    // The portal has to be back before the restart, because the new day begins with a login.
    ASSERT_TRUE(portal.start());
    restart();
    // The app has been started anew, and its requests are still expected to carry this position.
    emit device.location.positionUpdated(39.9718, -83.0462);
    openVisit("questions");

    uploadThroughALostPhoto();
    expectTheCerealAisleAtThePortal();
}

TEST_F(VisitJourneyTest, ASkippedPayrollWaitsForTheSignoffAndABrokenUploadGoesOnAfterARestart) {
    startDay();
    openVisit("quick");
    openPlanogram("Front Register Clip Strips");
    planogram.openQuestions();
    planogram.answerAndEnd({"Yes"});
    signoff.skipSignoff(12);

    openVisit("quick");
    summary.toggleSkipPayroll();
    // Skipping the payroll is not enough while the signoff itself is still skipped.
    EXPECT_FALSE(isEnabled("completeButton"));
    openPlanogram("Front Register Clip Strips");
    // The question was answered on the first pass, so this one goes straight to the end to reach
    // the signoff again.
    planogram.openQuestions();
    planogram.end();
    signoff.signOff("Glenn Okafor", 12);
    returnToSummary();

    // Payroll is the last step, so the questions and the signature are already at the portal when
    // the upload breaks off.
    portal.fail(PAYROLL, portal::Fault::Http500);
    summary.complete();
    item("payrollRetryButton");

    restart();
    schedules.tapUpload(listedVisit("quick"));
    // The number that the questions brought before the restart is still there.
    EXPECT_EQ(signoff.finishUpload(),
              "Your workorder confirmation number is: " + QString::fromUtf8(portal.accepted(QUESTIONS).last().reply) +
                  ". Keep this number with you to check and make sure your data is uploaded "
                  "correctly to your portal.");
    // These counts span both runs of the app: the questions and the signature must not go up again
    // after the restart, and the payroll request that failed does not count as accepted.
    EXPECT_EQ(acceptedOnce(QUESTIONS)["store_signoff_name"], "Glenn Okafor");
    EXPECT_EQ(acceptedOnce(PHOTO)["signature"], "Y");
    EXPECT_EQ(acceptedOnce(PAYROLL)["skip_payroll"], "true");
}
