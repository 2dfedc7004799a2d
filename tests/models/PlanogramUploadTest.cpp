/*
 * Uploads a signed planogram to the test portal and checks what is sent, what the database records
 * and what is not sent twice. An upload goes through the order, the questions and the images in
 * turn, and the stored flags let a later upload go on where an earlier one stopped. The tests
 * break that path by failing requests, by changing the selection before a reply comes and by
 * database faults on writing or reading.
 */
#include "models/PlanogramFixture.h"

namespace {

using Config = ServiceConfigUtil;

class PlanogramUploadTest : public PlanogramFixture {
protected:
    /// A signed planogram with an order and one photo.
    void SetUp() override {
        // The second planogram is there to be selected while a reply for the first is still on its
        // way.
        open(portal.addVisit({.planograms = 2, .photos = 1, .forms = {"pf"}, .items = 2}));
        rep().work(planogram, Stage::SignedOff);
        portal.clearRequests();
    }

    // Counts accepted requests only, so a refused attempt does not hide a part that was sent
    // twice.
    qsizetype partsReceived() const {
        return portal.accepted(Config::ACTION_SUBMIT_FORM_ORDER).size() +
               portal.accepted(Config::ACTION_SUBMIT_QUESTIONS_WORKORDER).size() +
               portal.accepted(Config::ACTION_UPLOAD_IMAGE).size();
    }

    // Joins the flags of order, questions and images into one text per stored form: "100" means
    // that only the order has been accepted. A planogram without a stored form drops out of the
    // join.
    QStringList sentFlags() {
        return sql("SELECT f.submitted || p.questionsSubmitted || p.imagesSubmitted FROM planograms p "
                   "JOIN forms f USING (planoId)");
    }
};

TEST_F(PlanogramUploadTest, AFailedPartIsReportedAndIsTheOnlyOneSentAgain) {
    // The pairs follow the order of the upload. When the questions fail, the order has already
    // gone through, hence "100"; when an image fails, both have, hence "110".
    const QList<std::pair<QString, QString>> failures{{Config::ACTION_SUBMIT_FORM_ORDER, "000"},
                                                      {Config::ACTION_SUBMIT_QUESTIONS_WORKORDER, "100"},
                                                      {Config::ACTION_UPLOAD_IMAGE, "110"}};
    for (const auto& [action, flags] : failures) {
        EventLog texts(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED);
        portal.fail(action, portal::Fault::ErrorReply);
        EXPECT_FALSE(rep().upload(planogram));
        EXPECT_THAT(texts.events, ElementsAre("The portal is closed for maintenance."));
        EXPECT_FALSE(planograms().loading() || forms().selectedFormLoading());
        EXPECT_THAT(sentFlags(), ElementsAre(flags));
        // Starting again leaves the next round with nothing but the stored flags to tell what was
        // accepted.
        restart();
    }
    ASSERT_TRUE(rep().upload(planogram));
    EXPECT_THAT(sentFlags(), ElementsAre("111"));
    EXPECT_EQ(planograms().uploadPercentage(), 1);
    // One order, one set of questions and two images make four. A part sent again after being
    // accepted would raise the number.
    EXPECT_EQ(partsReceived(), 4);
}

TEST_F(PlanogramUploadTest, AReplyAppliesToWhatItWasSentFor) {
    const PlanogramPtr other = schedule->details->planograms.at(1);
    const QString photo = planograms().images().constFirst();
    const QList<std::function<void()>> parts{[&] { forms().submitForm(); }, [&] { planograms().submitQuestions(); },
                                             [&] { planograms().uploadImage(photo); }};
    for (const auto& send : parts) {
        EventLog sent(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE);
        planograms().setSelectedPlanogram(planogram);
        send();
        send(); // A second tap.
        // The selection changes before the event loop can deliver the reply, which must still be
        // booked on the planogram that was sent.
        planograms().setSelectedPlanogram(other);
        ASSERT_TRUE(sent.waitFor());
    }
    EXPECT_EQ(partsReceived(), 3);
    // The images flag stays 0 because one of the two images has not been sent.
    EXPECT_THAT(sentFlags(), ElementsAre("110"));
    EXPECT_EQ(files().filter("Uploaded").size(), 1);
    EXPECT_NE(schedule->workorderConfirmation, "");
    EXPECT_FALSE(other->questionsSubmitted || other->forms.constFirst()->submitted);
}

TEST_F(PlanogramUploadTest, WhatThePortalAcceptedIsNotSentAgainEvenIfItCouldNotBeRecorded) {
    // A folder in the way of each new name: no photo of ours, so the upload's rename neither moves it nor goes round.
    portal.reply(Config::ACTION_UPLOAD_IMAGE, "error=0~confirmation=../7", portal::When::always());
    // For p.jpg the folder is p_Uploaded_7.jpg: chopping four characters takes off the extension.
    // files() leaves folders out, so these do not count as renamed photos below.
    for (const QString& photo : planograms().images())
        ASSERT_TRUE(QDir().mkpath(photo.chopped(4) + "_Uploaded_7.jpg"));
    const auto formFault = DatabaseFault::writesTo(database(), "forms");
    const auto planogramFault = DatabaseFault::writesTo(database(), "planograms");

    EXPECT_TRUE(rep().upload(planogram));
    // No flag could be stored, so only what the running app remembers keeps the second upload and
    // the extra submitForm() from sending. The four requests are those of the first upload.
    EXPECT_TRUE(rep().upload(planogram));
    forms().submitForm();

    EXPECT_FALSE(forms().selectedFormLoading());
    EXPECT_THAT(files().filter("Uploaded"), IsEmpty());
    EXPECT_EQ(portal.requests().size(), 4);
}

TEST_F(PlanogramUploadTest, AnOrderThatCannotBeReadIsNeitherSentEmptyNorPassedOver) {
    EventLog failures(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_FAILED);
    for (const QString table : {"forms", "formitems"}) {
        // Freshly parsed objects have none of their rows read yet, so the selection has to go to
        // the table that is missing.
        const SchedulePtr fresh = parse(visit());
        const auto fault = DatabaseFault::missingTable(database(), table);
        EXPECT_FALSE(planograms().setSelectedPlanogram(fresh->details->planograms.constFirst()));
        forms().submitForm();
        planograms().submitQuestions();
    }
    // Two tables times two attempts to send. Each attempt reports a failure instead of sending an
    // order without its counts.
    EXPECT_EQ(failures.events.size(), 4);

    // A retry reads again.
    EventLog sent(bus(), ModelUpdateEvent::SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE);
    planograms().uploadImage(planograms().images().constFirst());
    ASSERT_TRUE(sent.waitFor());
    // The image is the one request so far, so none of the four failed attempts reached the portal.
    EXPECT_EQ(portal.requests().size(), 1);
    EXPECT_EQ(forms().selectedForm()->formItems.constFirst()->count, PlanogramWork::COUNT);
}

} // namespace
