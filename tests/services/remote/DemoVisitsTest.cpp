#include "portal/Portal.h"
#include "portal/TextReplies.h"
#include "support/Testing.h"
#include "utils/ConversionUtil.h"
#include "vos/AnswerVO.h"
#include "vos/DocVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

namespace {

/// What the parsers make of the stand-in portal's replies, compared with the records that it wrote them from.
class DemoVisits : public testing::Test {
protected:
    DemoVisits() {
        portal.setToday(today);
        for (const char* name : {"quick", "questions", "forms", "steps", "completed", "cards", "snacks", "snacks-again",
                                 "no-questions", "online", "not-lead", "unconfirmed", "future", "second-rep",
                                 "nothing-asked", "same-receipt", "no-choices", "gift-tins"})
            visits << portal.visit(name);
    }

    ScheduleDetailsPtr detailsOf(const portal::Visit& visit) const {
        return ConversionUtil::convertStringToScheduleDetails(QString::fromUtf8(portal.detailsOf(visit)), schedule);
    }

    const QDate today{2025, 3, 9};
    const SchedulePtr schedule = std::make_shared<ScheduleVO>();
    portal::Portal portal;
    QList<portal::Visit> visits;
};

/// The lowest answer of a computed question, or all of a listed one.
QList<AnswerPtr> someAnswersOf(const QuestionPtr& question) {
    const auto lowest = [](const AnswerMap& map) {
        return map.size() > 0 ? QList{map.value(map.labelAt(0))} : QList<AnswerPtr>();
    };
    switch (question->questionTypeId) {
    case QuestionVO::QUESTION_TYPE_SELECT_NUMBERIC:
        return lowest(ConversionUtil::convertNumbericIntSelectStringToAnswers_toMap(question));
    case QuestionVO::QUESTION_TYPE_SELECT_2_DECIMAL_PRICE:
        return lowest(ConversionUtil::convertNumbericFloatSelectStringToAnswers_toMap(question));
    case QuestionVO::QUESTION_TYPE_SELECT_15_MINUTE_INCREMENT:
        return ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(question);
    default:
        return question->answers;
    }
}

void expectAnswerable(const QList<QuestionPtr>& questions) {
    QList<int> targets{0};
    for (const QuestionPtr& question : questions)
        targets << question->questionId;
    for (const QuestionPtr& question : questions) {
        SCOPED_TRACE(question->questionId);
        const QList<AnswerPtr> answers = someAnswersOf(question);
        // The photo is the answer to a photo question, whether or not it offers one.
        if (!question->isPhoto()) {
            EXPECT_EQ(answers.isEmpty(), question->asksNothing());
        }
        for (const AnswerPtr& answer : answers) {
            ASSERT_TRUE(answer && answer->label);
            EXPECT_THAT(targets, testing::Contains(answer->gotoQuestionId));
        }
    }
}

void expectPlanogram(const PlanogramVO& read, const portal::Planogram& sent) {
    EXPECT_EQ(std::tie(read.planoId, read.planoDescription, read.projectMinimumPhotosRequired, read.avgInstoreMinutes,
                       read.totalTeamMinutes),
              std::tuple(sent.id, sent.name, sent.photos, sent.minutes, 2 * sent.minutes));
    EXPECT_EQ(read.signoffDates.value(0).data, sent.offersDates ? "03/09/2025" : "");
    EXPECT_EQ(read.managerTitles.isEmpty(), !sent.offersTitles);

    qsizetype questions = read.questions.size();
    expectAnswerable(read.questions);
    for (const FormPtr& form : read.forms) {
        questions += form->questions.size();
        expectAnswerable(form->questions);
    }
    EXPECT_EQ(questions, sent.content.count("<q>"));
}

TEST_F(DemoVisits, AreListedAsThePortalHoldsThem) {
    const ScheduleList list =
        ConversionUtil::convertStringToArrayOfSchedules(portal::scheduleListReply(visits, portal.demoRep(), today))
            .value();
    ASSERT_EQ(list.size(), visits.size());
    for (qsizetype index = 0; index < list.size(); ++index) {
        const ScheduleVO& read = *list[index];
        const portal::Visit& visit = visits[index];
        const portal::Store& store = visit.store;
        const portal::Project& project = visit.project;
        EXPECT_EQ(read.fields(),
                  std::tuple(store.retailerId, store.divisionId, store.id, project.id, visit.orderControlId,
                             visit.date(today).startOfDay(), visit.date(today).toString("MM/dd/yyyy"), store.number,
                             store.name, store.city, store.state, project.name, project.minutes(), visit.status,
                             store.retailerName, store.divisionName, store.position.lat, store.position.lng,
                             visit.isLedBy(portal.demoRep()), false, !project.components.isEmpty(), project.precall,
                             visit.componentsReceived));
    }
}

TEST_F(DemoVisits, HaveTheDetailsThatThePortalHolds) {
    for (const portal::Visit& visit : std::as_const(visits)) {
        SCOPED_TRACE(qPrintable(visit.name));
        const portal::Store& store = visit.store;
        const portal::Project& project = visit.project;
        const ScheduleDetailsPtr read = detailsOf(visit);
        ASSERT_TRUE(read);

        EXPECT_EQ(read->schedule.lock(), schedule);
        EXPECT_EQ(std::tie(read->projectId, read->projectName, read->projectDescription, read->totalProjectMinutes,
                           read->ivrRequired, read->showWorkorder, read->currentSchedule, read->storeSignoffComments),
                  std::tuple(project.id, project.name, project.description, project.minutes(), project.checkIn,
                             !project.online, visit.date(today).startOfDay(), visit.signoff.comments));
        EXPECT_EQ(std::tie(read->retailerId, read->retailerName, read->divisionId, read->divisionName, read->storeId,
                           read->storeNumber, read->storeName, read->storeAddress, read->storeCity, read->storeState,
                           read->storePhone),
                  std::tuple(store.retailerId, store.retailerName, store.divisionId, store.divisionName, store.id,
                             QString::number(store.number), store.name, store.address, store.city, store.state,
                             store.phone));

        QList<int> team;
        for (const TeamMemberPtr& member : std::as_const(read->teamMembers))
            team << member->repControlId;
        EXPECT_EQ(team, visit.team);

        ASSERT_EQ(read->trainingDocs.size(), project.documents.size());
        for (qsizetype index = 0; index < project.documents.size(); ++index) {
            const DocVO& doc = *read->trainingDocs[index];
            const portal::Document& sent = project.documents[index];
            EXPECT_EQ(std::tie(doc.trainControlId, doc.trainName, doc.trainFilename, doc.preprintRequired),
                      std::tie(sent.id, sent.title, sent.fileName, sent.preprint));
            EXPECT_TRUE(doc.fileUrl.endsWith('.' + doc.fileType));
        }

        ASSERT_EQ(read->planograms.size(), project.planograms.size());
        for (qsizetype index = 0; index < project.planograms.size(); ++index) {
            EXPECT_EQ(read->planograms[index]->schedule.lock(), schedule);
            EXPECT_EQ(read->planograms[index]->complete, visit.isComplete());
            expectPlanogram(*read->planograms[index], project.planograms[index]);
        }
    }
}

TEST_F(DemoVisits, ReachEveryFormAndAWholeTeam) {
    const QList<FormPtr> forms = detailsOf(portal.visit("forms"))->planograms.at(0)->forms;
    QStringList summary;
    for (const FormPtr& form : forms)
        summary << QString("%1: %2%3").arg(form->type).arg(form->formItems.size()).arg(form->skippable ? "" : "!");
    ASSERT_THAT(summary, ElementsAre("Orders: 6", "Inventory: 6", "Out Of Stock: 4", "Credits And Returns: 3",
                                     "MUPC Level Audit: 2", "UPC Level Audit: 3!", "Scan Screen: 0"));
    const FormVO& scan = *forms.last();
    EXPECT_EQ(std::tie(scan.minLength, scan.maxLength, scan.name), std::tuple(7, 14, "Back Room Scan"));
    EXPECT_TRUE(scan.help.startsWith("Scan every case"));

    const QList<TeamMemberPtr> team = detailsOf(portal.visit("steps"))->teamMembers;
    ASSERT_EQ(team.size(), 3);
    const portal::Rep rep = portal.secondRep();
    EXPECT_EQ(std::tuple(team[1]->providerId, team[1]->fullName(), team[1]->phone, team[1]->email),
              std::tuple(rep.providerId, rep.fullName(), rep.phone, rep.email));
    EXPECT_TRUE(team[0]->teamLead && !team[1]->teamLead);
    EXPECT_TRUE(team[2]->isDM && !team[1]->isDM);
}

} // namespace
