#include "support/Testing.h"
#include "utils/ConversionUtil.h"
#include "utils/parsing/ComputedAnswers.h"
#include "vos/AnswerVO.h"
#include "vos/PlanogramVO.h"
#include "vos/QuestionVO.h"
#include "vos/ScheduleDetailsVO.h"

namespace {

QuestionPtr questionOf(int type, const QString& elementAndAnswers) {
    const QString reply = QString("<r><pd><p>7</p></pd><pogs><pog><pq><q>1~Well?~%1~N~%2</q></pq></pog></pogs></r>")
                              .arg(QString::number(type), elementAndAnswers);
    return ConversionUtil::convertStringToScheduleDetails(reply, nullptr)->planograms.at(0)->questions.at(0);
}

/// An answer as "id|label|next question|signoff hours".
QString describe(const AnswerPtr& answer) {
    if (!answer)
        return "none";
    return QString("%1|%2|%3|%4")
        .arg(answer->id, answer->label.value_or("no label"))
        .arg(answer->gotoQuestionId)
        .arg(answer->signOffHours);
}

AnswerMap wholeNumbers(const QString& elementAndRange) {
    return ConversionUtil::convertNumbericIntSelectStringToAnswers_toMap(questionOf(1012, elementAndRange));
}

AnswerMap prices(const QString& elementAndRange) {
    return ConversionUtil::convertNumbericFloatSelectStringToAnswers_toMap(questionOf(1016, elementAndRange));
}

/// Also checks that each label can be looked up.
QStringList labelsOf(const AnswerMap& map) {
    QStringList labels;
    for (qint64 index = 0; index < map.size(); ++index) {
        labels << map.labelAt(index);
        EXPECT_EQ(describe(map.value(labels.last())).section('|', 1, 1), labels.last());
    }
    return labels;
}

TEST(AnswerLists, ListedAnswersDependOnElementAndType) {
    const std::tuple<int, const char*, QStringList> cases[] = {
        {1002, "radio~5!|Yes !* 14 !^ 2 !^ 77!^x~~No!*15!*9", {"77|Yes|14|2", "|No|15|0"}},
        {1002, "radio~ 5 !| Yes!*14!^2~6!|~7!|a!|b~!*3", {"5|Yes|14|2", "|6|0|0", "|7|0|0", "|no label|3|0"}},
        {1000, "text!*50~NA!*4!^1~unread", {"|NA|4|1"}},
        {1003, "textarea~NA!*4!*5", {"|NA|0|0"}},
        {1000, "text!*50~~unread", {}},
        {1005, "select~1!|A!*2!|B!*~~C", {"1|A|0|0", "2|B|0|0", "|C|0|0"}},
        {1014, "select~1!|3/7/24!*9!^2~!*8", {"1|3/7/24|9|2"}},
        {1008, "select~1!|60 in", {}},
        {1000, "upload~NA!*4", {}},
    };
    for (const auto& [type, fields, expected] : cases) {
        const QuestionPtr question = questionOf(type, fields);
        QStringList answers;
        for (const AnswerPtr& answer : std::as_const(question->answers)) {
            answers << describe(answer);
            EXPECT_EQ(answer->question.lock(), question);
        }
        EXPECT_EQ(answers, expected) << fields;
    }
}

TEST(AnswerLists, TheParameterOfATextQuestionLimitsItsLength) {
    EXPECT_EQ(questionOf(1000, "text !* 50~NA")->maxChars, 50);
    EXPECT_EQ(questionOf(1000, "text!*50!*1~NA")->maxChars, 0);
    EXPECT_EQ(questionOf(1000, "text~NA")->maxChars, 0);
}

TEST(AnswerLists, WholeNumbers) {
    const std::pair<const char*, QStringList> cases[] = {
        {"select!*2~1-5", {"1", "3", "5"}},
        {"select!*2.9~1.00 - 6.00", {"1", "3", "5"}},
        {"select~0-9~5 sq ft - 7 sq ft~", {"5 sqft", "6 sqft", "7 sqft"}},
        {"select!*0.5~1-5", {"1"}},
        {"select!*~1-5", {"1"}},
        {"select!*-1~1-5", {"1"}},
        {"select!*1e300~1-5", {"1"}},
        {"select~5", {}},
        {"select", {}},
    };
    for (const auto& [fields, labels] : cases)
        EXPECT_EQ(labelsOf(wholeNumbers(fields)), labels) << fields;
}

TEST(AnswerLists, Prices) {
    const std::pair<const char*, QStringList> cases[] = {
        {"select!*0.25~1 - 2", {"1.00", "1.25", "1.50", "1.75", "2.00"}},
        {"select!*0.1~0.1-0.3", {"0.10", "0.20", "0.30"}},
        {"select!*0.125~0-0.4", {"0.00", "0.13", "0.25", "0.38"}},
        {"select!*0.001~1-1.024", {"1.00", "1.01", "1.02"}},
        {"select!*0.25~2.5-2.5", {"2.50"}},
        {"select~1-2", {"1.00"}},
        {"select!*0~1-2", {"1.00"}},
        {"select!*0.0~.0199-9.99", {"0.02"}},
        {"select~1.004-2", {"1.00"}},
        {"select!*1~2-1", {}},
        {"select!*1~$1-$2", {}},
    };
    for (const auto& [fields, labels] : cases)
        EXPECT_EQ(labelsOf(prices(fields)), labels) << fields;

    const QStringList cents = labelsOf(prices("select!*0.01~0-1"));
    EXPECT_EQ(cents.size(), 101);
    EXPECT_EQ(cents.last(), "1.00");
}

TEST(AnswerLists, ATypedPriceFindsTheLabelOfItsValueAtTwoDecimals) {
    const AnswerMap quarters = prices("select!*0.25~0.25-1");
    const std::pair<const char*, const char*> found[] = {
        {"0.5", "0.50"}, {".50", "0.50"}, {"00.50", "0.50"}, {"1", "1.00"}, {"1.", "1.00"}, {"0.750", "0.75"},
    };
    for (const auto& [typed, label] : found)
        EXPECT_EQ(describe(quarters.valueForTyped(typed)).section('|', 1, 1), label) << typed;
    for (const char* text : {"0.51", "0.255", "0.2500001", "0.00", "1.25", "-0.25", "", ".", "1e0", "0.50 ", "1,00",
                             "0.5.0", "1000000000000.25"})
        EXPECT_FALSE(quarters.valueForTyped(text)) << text;
    EXPECT_THAT((QList{quarters.minimumText(), quarters.maximumText(), quarters.stepText()}),
                ElementsAre("0.25", "1", "0.25"));

    // Prices closer together than a cent share their labels, and each label is found once.
    EXPECT_EQ(describe(prices("select!*0.004~0-1").valueForTyped("0.5")).section('|', 1, 1), "0.50");
}

TEST(AnswerLists, ATypedNumberFindsTheAnswerWithItsUnit) {
    const AnswerMap widths = wholeNumbers("select!*6~12 inches - 96 inches!*207!^30!^61");
    EXPECT_EQ(describe(widths.valueForTyped("18")), "61|18 inches|207|30");
    EXPECT_EQ(widths.typedFor("18 inches"), "18");
    EXPECT_FALSE(widths.value("18"));
    for (const char* text : {"6", "19", "102", "018", "18.0"})
        EXPECT_FALSE(widths.valueForTyped(text)) << text;
}

TEST(AnswerLists, HugeRangesAreNeverListed) {
    const AnswerMap counts = wholeNumbers("select~0-2000000000");
    EXPECT_EQ(counts.size(), 2'000'000'001);
    EXPECT_TRUE(counts.value("2000000000"));
    EXPECT_FALSE(counts.value("2000000001"));
    EXPECT_EQ(counts.maximumText(), "2000000000");

    EXPECT_EQ(prices("select!*0.01~0-2000000000").size(), 200'000'000'001);
    EXPECT_TRUE(prices("select!*0.01~0-2000000000").value("1999999999.99"));
    EXPECT_TRUE(prices("select!*1e-300~0-1e300").value("12.34"));
}

TEST(AnswerLists, TimeSlotsRunToTheEndOfTheDay) {
    const auto slotsOf = [](const QString& range) {
        return ConversionUtil::convertTimeSelectStringToAnswers_toAnswer(questionOf(1013, "select!*5~" + range));
    };
    const QList<AnswerPtr> day = slotsOf("0-95!*3");
    ASSERT_EQ(day.size(), 96);
    EXPECT_EQ(describe(day[0]), "|00:00 AM|3|0");
    EXPECT_EQ(day[9]->label, "02:15 AM");
    EXPECT_EQ(day[48]->label, "00:00 PM");
    EXPECT_EQ(day[95]->label, "11:45 PM");

    EXPECT_EQ(slotsOf("32-40").size(), 64);
    EXPECT_EQ(slotsOf("32-40").first()->label, "08:00 AM");
    EXPECT_THAT(slotsOf("96-99"), IsEmpty());
    EXPECT_EQ(slotsOf("2147483648-0").size(), 96) << "a first slot that wraps to minus two billion";
}

TEST(AnswerLists, ARestoredAnswerTakesTheQuestionsMetadata) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "|25|0|0"},
        {"!*12", "|25|12|0"},
        {"!*12 !^ 8", "|25|12|8"},
        {"!*12!^8!^3", "3|25|12|8"},
        {"!*14!^2!^a!^b", "|25|0|0"},
    };
    for (const auto& [metadata, expected] : cases) {
        const QuestionPtr question = questionOf(1012, QString("select~0-9") + metadata);
        const AnswerPtr answer = ComputedAnswers::withLabel(question, "25");
        EXPECT_EQ(describe(answer), expected);
        EXPECT_EQ(answer->question.lock(), question);
    }
}

} // namespace
