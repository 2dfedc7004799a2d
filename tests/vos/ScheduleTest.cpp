/*
 * Checks the visit's value objects without a screen or a portal. A log file name has to lead back
 * to its visit, a freshly listed visit has to take over stored progress, and the summary has to
 * name the steps that are open. The last test checks the text that service results leave in the
 * tracking log.
 */
#include "events/ServiceResponseEvent.h"
#include "support/Testing.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

TEST(ScheduleTest, EveryLogNameReadsBack) {
    // A run of white space becomes one underscore, and so does each slash or backslash, while dots
    // and underscores stay.
    const QList<std::pair<QString, QString>> storeNames{{"Market", "Market"},
                                                        {"Oak \t\nHill", "Oak_Hill"},
                                                        {"St. Paul_2", "St._Paul_2"},
                                                        {"../a\\b", ".._a_b"},
                                                        {"", ""}};
    for (const auto& [storeName, written] : storeNames) {
        ScheduleVO schedule{{12, 3, 45, 89, 7}};
        schedule.storeName = storeName;
        EXPECT_EQ(schedule.createFilePath(), "12_3_" + written + "_45_89_7.txt");

        // A name may itself contain underscores. In "20310105_12_3_St._Paul_2_45_89_7.txt" the
        // date and two numbers stand in front and three numbers at the end, and whatever lies
        // between is the store.
        const SchedulePtr read = ScheduleVO::filePathToSchedule("20310105_" + schedule.createFilePath());
        ASSERT_TRUE(read) << written.toStdString();
        EXPECT_EQ(read->path(), "12/3/45/89/7");
        EXPECT_EQ(read->storeName, written);
        EXPECT_EQ(read->logDate, QDate(2031, 1, 5).startOfDay());
    }
    // The third has no place for a store at all. An empty name would still leave two underscores
    // in a row, as in "12_3__45_89_7.txt".
    for (const char* other : {"", "notes.txt", "20310105_12_3_45_89_7.txt", "someday_12_3_Market_45_89_7.txt"})
        EXPECT_FALSE(ScheduleVO::filePathToSchedule(other)) << other;
}

TEST(ScheduleTest, AListedVisitTakesOverTheStoredStateAndKeepsItsOwnFacts) {
    ScheduleVO worked{{1, 2, 3, 4, 5}};
    worked.payrollSubmitted = true;
    worked.details = std::make_shared<ScheduleDetailsVO>();

    const auto listed = std::make_shared<ScheduleVO>();
    listed->storeName = "Renamed";
    listed->shipPopKitComplete = true;
    // The stored state wins in both directions: payroll turns true and the components turn false.
    ScheduleTO::create(worked).transfer(listed);

    EXPECT_TRUE(listed->payrollSubmitted);
    EXPECT_FALSE(listed->shipPopKitComplete);
    EXPECT_EQ(listed->storeName, "Renamed");
    // The details point back to their visit weakly, so the transfer has to aim them at the listed
    // one.
    EXPECT_EQ(listed->details->schedule.lock(), listed);
}

TEST(ScheduleTest, TheSummarySaysWhichStepIsNext) {
    const struct {
        // A summary of zeros goes straight to payroll. At {2, 2, 2, 2, 1, true} signoff is next; a
        // 2 in fifth place moves on to payroll, and either closing flag then opens the upload as
        // well.
        SummaryVO summary;
        bool signoff, payroll, upload;
    } cases[] = {
        {{0, 0, 0, 0, 0}, false, true, false},       {{2, 2, 1, 2, 0}, false, false, false},
        {{2, 2, 2, 2, 1, true}, true, false, false}, {{2, 2, 2, 2, 2}, false, true, false},
        {{2, 2, 2, 2, 2, true}, false, true, true},  {{2, 2, 2, 2, 2, false, true}, false, true, true},
    };
    for (const auto& [summary, signoff, payroll, upload] : cases) {
        EXPECT_EQ(std::tuple(summary.readyForSignoff(), summary.readyForPayroll(), summary.readyForUpload()),
                  std::tuple(signoff, payroll, upload))
            << ObjectDump::toString(summary).toStdString();
    }
}

TEST(TrackingTextTest, GivesTheErrorOrTheDataButNeverAPassword) {
    using Done = ServiceResponseEvent::Done;
    const auto type = ServiceResponseEvent::CONFIRM_IVR_RESULT;
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Done{false, "Down"}.toString(type)), "[ServiceResponseEvent]confirmIvrResult error: Down");
    EXPECT_EQ(Done{false}.toString(type), "[ServiceResponseEvent]confirmIvrResult");
    EXPECT_EQ(Done{true}.toString(type), "[ServiceResponseEvent]confirmIvrResult data: true");

    const auto user = std::make_shared<UserVO>(UserVO{{}, "rep@example.com", "hunter2"});
    const QString text = ServiceResult<UserPtr>{user}.toString(ServiceResponseEvent::LOGIN_RESULT);
    EXPECT_TRUE(text.contains("email = \"rep@example.com\""));
    EXPECT_FALSE(text.contains("hunter2"));
}
