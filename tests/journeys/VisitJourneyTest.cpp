#include "journeys/JourneyTest.h"

namespace {

constexpr char QUESTIONS[] = "set_i_store_work_order_process_full_complete";
constexpr char PHOTO[] = "set_photoload";
constexpr char PAYROLL[] = "i_field_store_work_order_payroll_process";

class VisitJourneyTest : public JourneyTest {};

TEST_F(VisitJourneyTest, AShortVisitGoesUpAfterARestart) {
    startDay();
    openVisit("quick");
    openPlanogram("Front Register Clip Strips");
    planogram.openQuestions();
    planogram.answer("Yes");
    tap("endButton");
    signOff("Glenn Okafor", 12);
    returnToSummary();
    confirmPayroll({{"Dana Whitlock", 12}});

    restart();
    openVisit("quick");
    EXPECT_THAT(uploadVisit().toStdString(), testing::StartsWith("Your workorder confirmation number is: "));

    EXPECT_EQ(acceptedOnce(QUESTIONS)["question_response1"], "Yes");
    EXPECT_EQ(acceptedOnce(PHOTO)["signature"], "Y");
    EXPECT_EQ(acceptedOnce(PAYROLL)["actual_minutes1"], "12");
    EXPECT_FALSE(showsText("Battery Clip Strip Check"));
}

} // namespace
