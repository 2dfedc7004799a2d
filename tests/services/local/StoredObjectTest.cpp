#include "services/local/StoredObject.h"

#include "StorageTest.h"
#include "services/local/SchedulesDatabase.h"
#include "vos/AnswerVO.h"
#include "vos/DocVO.h"
#include "vos/FormItemVO.h"
#include "vos/FormVO.h"
#include "vos/ObjectDump.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/TeamMemberVO.h"
#include "vos/UserVO.h"

#include <bit>

namespace {

using StoredDetails = StoredObject<ScheduleDetailsVO>;
using StoredObjectTest = StorageTest;

/// Each question's one answer is chosen and leads to the next question; the last leads back to the first.
QList<QuestionPtr> ringOfQuestions(int size) {
    QList<QuestionPtr> questions;
    for (int id = 1; id <= size; ++id)
        questions << std::make_shared<QuestionVO>(QuestionVO{.questionId = id});
    for (int i = 0; i < size; ++i) {
        questions[i]->answer = std::make_shared<AnswerVO>(
            AnswerVO{.question = questions[i], .label = "Yes", .gotoQuestion = questions[(i + 1) % size]});
        questions[i]->answers = {std::make_shared<AnswerVO>(), questions[i]->answer};
    }
    return questions;
}

ScheduleDetailsPtr fullDetails(int questionCount = 2) {
    auto form = std::make_shared<FormVO>(FormVO{.skipReportingReasons = {{"Closed", "1"}}, .type = "Orders"});
    form->formItems = {std::make_shared<FormItemVO>(FormItemVO{.upc = "0042", .orderRange = IntRange{1, 9}})};
    form->formItems.first()->answerSets = {std::make_shared<AnswerSetVO>()};
    form->questions = ringOfQuestions(1);
    form->loaded = true;

    auto planogram = std::make_shared<PlanogramVO>();
    planogram->forms = {form};
    planogram->questions = ringOfQuestions(questionCount);
    planogram->selectedManagerTitle = LabelValueVO{"Owner", "7"};
    form->planogram = planogram;

    auto details = std::make_shared<ScheduleDetailsVO>();
    details->projectName = "Café 🛒";
    details->storeCity = "";
    details->currentSchedule = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
    details->totalProjectMinutes = std::bit_cast<double>(0xfff8'0000'0000'0123);
    details->teamMembers = {std::make_shared<TeamMemberVO>(TeamMemberVO{.firstName = "Ann", .assignedHours = 0.1})};
    details->trainingDocs = {std::make_shared<DocVO>(DocVO{.trainName = "Ladders"})};
    details->planograms = {planogram};
    return details;
}

} // namespace

TEST_F(StoredObjectTest, AVisitComesBackWholeAfterARestartAndFreesItself) {
    ScheduleTO row{KEY.scheduleKey(), {.details = fullDetails(), .summary = SummaryVO{.planogramCount = 1}}};
    ASSERT_TRUE(get<SchedulesDatabase>().save(row));
    restart();
    SchedulePtr visit = get<SchedulesDatabase>().select(row).value().transfer(std::make_shared<ScheduleVO>());

    ASSERT_TRUE(visit->details);
    const ScheduleDetailsVO& details = *visit->details;
    EXPECT_EQ(ObjectDump::toString(details), ObjectDump::toString(*row.details));
    EXPECT_EQ(visit->summary, row.summary);
    EXPECT_EQ(details.schedule.lock(), visit);
    EXPECT_TRUE(details.storeName.isNull());
    EXPECT_FALSE(details.storeCity.isNull());
    EXPECT_EQ(details.currentSchedule, row.details->currentSchedule);
    EXPECT_EQ(std::bit_cast<quint64>(details.totalProjectMinutes), 0xfff8'0000'0000'0123);

    const QList<QuestionPtr>& questions = details.planograms.first()->questions;
    EXPECT_EQ(questions[0]->answer, questions[0]->answers[1]);
    EXPECT_EQ(questions[0]->answer->question.lock(), questions[0]);
    EXPECT_EQ(questions[0]->answer->gotoQuestion.lock(), questions[1]);
    EXPECT_EQ(questions[1]->answer->gotoQuestion.lock(), questions[0]);

    const FormVO& form = *details.planograms.first()->forms.first();
    EXPECT_TRUE(!form.loaded && form.planogram.expired() && form.formItems.first()->answerSets.isEmpty());

    const std::weak_ptr<AnswerVO> innermost = questions[0]->answer;
    visit.reset();
    EXPECT_TRUE(innermost.expired());
}

TEST_F(StoredObjectTest, DamagedDetailsReadAsAbsentAndCanBeWrittenOver) {
    auto& schedules = get<SchedulesDatabase>();
    ScheduleTO row{KEY.scheduleKey(), {.payrollSubmitted = true, .details = fullDetails()}};
    for (const QString damage : {"substr(details, 1, 200)", "x''", "'text'", "42"}) {
        ASSERT_TRUE(schedules.save(row));
        sql("UPDATE schedules SET details = " + damage);
        const ScheduleTO stored = schedules.select(row).value();
        EXPECT_TRUE(!stored.details && stored.payrollSubmitted) << damage.toStdString();
        EXPECT_THAT(takeErrors(), ElementsAre("SchedulesDatabase.select")) << damage.toStdString();
    }
    EXPECT_EQ(schedules.count(), 1);
}

TEST(StoredObject, EveryCutAndEveryChangedByteIsNoticed) {
    const QByteArray bytes = StoredDetails::write(*fullDetails());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        QByteArray changed = bytes;
        changed[i] = char(changed[i] ^ 1);
        ASSERT_FALSE(StoredDetails::read(changed) || StoredDetails::read(bytes.left(i))) << i;
    }
}

TEST(StoredObject, TheReaderDoesNotRelyOnTheChecksum) {
    const QByteArray content = StoredDetails::writeContent(*fullDetails());
    EXPECT_FALSE(StoredDetails::readContent(content + 'x'));
    for (qsizetype i = 0; i < content.size(); ++i) {
        ASSERT_FALSE(StoredDetails::readContent(content.left(i))) << i;
        // Makes lengths huge and points references at objects of other types.
        for (const char byte : {'\x01', '\x04', '\x7f', '\xff'}) {
            const auto details = StoredDetails::readContent(QByteArray(content).replace(i, 1, &byte, 1));
            ASSERT_TRUE(!details || StoredDetails::read(StoredDetails::write(*details))) << i;
        }
    }
}

TEST(StoredObject, ALongChainOfBranchesDoesNotExhaustTheStack) {
    const auto details = StoredDetails::read(StoredDetails::write(*fullDetails(50'000)));
    ASSERT_TRUE(details);
    const QList<QuestionPtr>& questions = details->planograms.first()->questions;
    EXPECT_EQ(questions.last()->answer->gotoQuestion.lock(), questions.first());
}

TEST(StoredObject, TheRememberedRepKeepsThePasswordAndIsNoOtherType) {
    const QByteArray bytes = StoredObject<UserVO>::write({{}, "ann@example.com", "hunter2"});
    const UserPtr user = StoredObject<UserVO>::read(bytes);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->password, "hunter2");
    EXPECT_FALSE(user->createdAt.isValid());
    EXPECT_FALSE(StoredObject<SummaryVO>::read(bytes));
}
