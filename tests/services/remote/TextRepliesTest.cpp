/*
 * Pins down how ConversionUtil reads the portal's plain text replies, in which "~" parts fields
 * and "!$" or "!@" parts records or sections. Each test feeds it short replies and compares the
 * fields of the objects that come back, above all for missing, empty and malformed input. Many
 * cases tell a field that is absent from one that is empty, since the two give different values.
 * The functions are called directly, without an app or a portal.
 */
#include "support/Testing.h"
#include "utils/ConversionUtil.h"
#include "vos/ComponentsDataVO.h"
#include "vos/PrecallDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

#include <cmath>

namespace {

// Only for text with at least one record, which takes a "~"; otherwise there is no first element
// to return.
SchedulePtr scheduleOf(const QString& record) {
    return ConversionUtil::convertStringToArrayOfSchedules(record).value().at(0);
}

TEST(TextReplies, ErrorMessageTellsEmptyFromAbsent) {
    // The first error_message wins and runs up to the next "~", with its white space kept. An
    // empty reply gives an empty text, while a reply without the field gives none.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"error=1~error_message=Unknown Error", "Unknown Error"},
        {"error=1~ error_message=Closed \n~error_message=Later", " Closed \n"},
        {"error=1~error_message=", ""},
        {"error=1", std::nullopt},
        {QString(), ""},
    };
    for (const auto& [reply, message] : cases)
        EXPECT_EQ(ConversionUtil::convertStringToErrorMessage(reply), message) << qPrintable(reply);
}

TEST(TextReplies, SignInIsReadVerbatim) {
    // Nothing is trimmed here, as the line break at the end of the address shows. The lower-case
    // "y" counts as accepted, unlike the flags of a schedule.
    const UserPtr user = ConversionUtil::convertStringToUserVO("S~Dana~12~34~y~3~56~1.2.0~http://a.example/app\n");
    ASSERT_TRUE(user);
    EXPECT_EQ(std::tie(user->repControlId, user->providerId, user->userSecurityLevel, user->userControlId),
              std::tuple(12, 34, 3, 56));
    EXPECT_TRUE(user->mobileTermsAccepted);
    EXPECT_EQ(user->appVersion, "1.2.0");
    EXPECT_EQ(user->appDownloadLocation, "http://a.example/app\n");

    // Four fields are enough for a user; what is missing becomes false or a null text.
    const UserPtr brief = ConversionUtil::convertStringToUserVO("S~~12~34");
    ASSERT_TRUE(brief);
    EXPECT_FALSE(brief->mobileTermsAccepted);
    EXPECT_TRUE(brief->appVersion.isNull());

    // The reply must begin with a capital "S" at once: even a blank before it is a refusal.
    for (const char* refusal : {"", " S~~12", "s~~12", "F~~12"})
        EXPECT_FALSE(ConversionUtil::convertStringToUserVO(refusal)) << refusal;
}

TEST(TextReplies, ScheduleListDropsWhiteSpaceAtSeparatorsAndSkipsWhatIsNoRecord) {
    EXPECT_FALSE(ConversionUtil::convertStringToArrayOfSchedules(""));
    EXPECT_THAT(ConversionUtil::convertStringToArrayOfSchedules("none").value(), IsEmpty());

    // White space goes only next to a separator, so the two blanks inside "Maple  Grove" stay, and
    // so does the no-break space before "Elm". The piece "word" has no "~" and is skipped, as are
    // the empty pieces.
    const ScheduleList list = ConversionUtil::convertStringToArrayOfSchedules(
                                  "\n 3/7/24 ~1~2~\t Maple  Grove \r\n!$\nword!$ !@!@ 03/08/2024~5~6~\u00a0Elm~ \n")
                                  .value();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->currentScheduleString, "3/7/24");
    EXPECT_EQ(list[0]->storeName, "Maple  Grove");
    // The first record ends before this field, so it is null; the second has a "~" after the name,
    // so it is empty but not null.
    EXPECT_TRUE(list[0]->storeCity.isNull());
    EXPECT_EQ(list[1]->storeName, "\u00a0Elm");
    EXPECT_TRUE(list[1]->storeCity.isEmpty() && !list[1]->storeCity.isNull());
}

TEST(TextReplies, FlagsAreAnUpperCaseY) {
    // Seventeen separators put the next text into field 17, counted from 0, where the flags begin.
    const QString head(17, '~');
    const SchedulePtr older = scheduleOf(head + "y~Y~Yes~Y");
    // "y" and "Yes" are both false, and the fifth flag is false because its field is missing.
    EXPECT_THAT((QList{older->teamLead, older->hardScheduleDateRequired, older->shipPopKitRequired,
                       older->precallRequired, older->shipPopKitComplete}),
                ElementsAre(false, true, false, true, false));
    EXPECT_TRUE(scheduleOf(head + "N~N~N~N~Y~later")->shipPopKitComplete);
}

TEST(TextReplies, IntegersAreCutAndWrapped) {
    // Fractions are cut towards zero and big values wrap at 32 bits: 4294967297 is 2^32 + 1 and
    // gives 1, and 2147483648 is 2^31 and gives INT_MIN. What is not a finite number gives 0.
    const std::pair<const char*, int> cases[] = {
        {"007", 7},   {"-12.9", -12}, {"4294967297", 1}, {"2147483648", INT_MIN},
        {"1e300", 0}, {"1e999", 0},   {"", 0},           {"12 ft", 0},
        {"1,000", 0}, {"inf", 0},     {"nan", 0},
    };
    for (const auto& [field, value] : cases)
        EXPECT_EQ(scheduleOf(QString("~") + field)->storeId, value) << field;
    // White space around a number does no harm, although the texts of the same reply are kept as
    // they are.
    EXPECT_EQ(ConversionUtil::convertStringToUserVO("S~~ 12\n")->repControlId, 12);
}

TEST(TextReplies, AnEmptyNumberIsZeroAndAMissingOneIsNotANumber) {
    // Fifteen separators leave field 15, the latitude, empty, and the record ends before field 16,
    // the longitude. That is why the same record gives 0 for one and NaN for the other.
    const QString head(15, '~');
    EXPECT_EQ(scheduleOf(head + "-83.25")->lat, -83.25);
    EXPECT_EQ(scheduleOf(head)->lat, 0);
    EXPECT_TRUE(std::isnan(scheduleOf(head)->lng));
    EXPECT_TRUE(std::isnan(scheduleOf(head + "north")->lat));
    EXPECT_TRUE(std::isnan(scheduleOf(head + "inf")->lat));
}

TEST(TextReplies, DatesCarryOver) {
    // The added "~1" makes even an empty date part of a record, which scheduleOf needs.
    const auto dateOf = [](const QString& field) { return scheduleOf(field + "~1")->currentSchedule; };
    // Month 13 is January of the next year, January 32 is February 1, and day 0 is the last day of
    // the month before, here February 29 of a leap year. The year 24 is 2024, but the single digit
    // 5 is 1905.
    const std::pair<const char*, QDate> cases[] = {
        {"3/7/24", {2024, 3, 7}},  {"03/07/2024", {2024, 3, 7}}, {"13/1/24", {2025, 1, 1}},
        {"1/32/24", {2024, 2, 1}}, {"3/0/24", {2024, 2, 29}},    {"3/7/5", {1905, 3, 7}},
    };
    for (const auto& [field, date] : cases)
        EXPECT_EQ(dateOf(field), date.startOfDay()) << field;
    // Anything but three parts between slashes is no date at all, which is null. Three parts that
    // make no date, as below, give a value that is invalid but not null.
    for (const char* none : {"", "3/7", "3-7-2024", "3/7/24/1"})
        EXPECT_TRUE(dateOf(none).isNull()) << none;
    for (const char* invalid : {"March/7/24", "1/1e18/24", "1/1/99999999999"})
        EXPECT_TRUE(!dateOf(invalid).isValid() && !dateOf(invalid).isNull()) << invalid;
}

TEST(TextReplies, ComponentsNeedTenFieldsInTheFirstPart) {
    const QString nine = "1~2~Elm~5 Main St~Dover~OH~7~Wall~3/7/24";
    EXPECT_FALSE(ConversionUtil::convertStringToComponentsConfirmObject(""));
    // The separator after "!$" does not help: only the part before it is counted, and that has
    // nine fields.
    EXPECT_FALSE(ConversionUtil::convertStringToComponentsConfirmObject(nine + "!$~more"));

    const auto data = ConversionUtil::convertStringToComponentsConfirmObject(nine + "~ Two boxes \n!$ignored");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->fields(), std::tuple(1, 2, "Elm", "5 Main St", "Dover", "OH", 7, "Wall",
                                         QDate(2024, 3, 7).startOfDay(), "Two boxes"));
}

TEST(TextReplies, PrecallTakesTheStoreWholeOrNotAtAll) {
    EXPECT_FALSE(ConversionUtil::convertStringToPrecallData(""));
    EXPECT_EQ(ConversionUtil::convertStringToPrecallData("2~5 Main St~Dover~OH~555-0101")->fields(),
              std::tuple(2, "5 Main St", "Dover", "OH", "555-0101", QStringList()));
    // The first part has four fields instead of five, so none of them is taken, not even the
    // number. The names from the second part are still read, trimmed and without the blank one,
    // and the third part is ignored.
    EXPECT_EQ(ConversionUtil::convertStringToPrecallData("2~5 Main St~Dover~OH !$ Manager~ ~Clerk!$x")->fields(),
              std::tuple(0, "", "", "", "", QStringList{"Manager", "Clerk"}));
}

TEST(TextReplies, CleaningKeepsOneBlankAtTheEnd) {
    // White space in front is dropped and every other run becomes one blank, even at the end. Text
    // that is nothing but white space leaves a single blank.
    const std::pair<const char*, const char*> cases[] = {
        {" \t12 \r\n 34\n", "12 34 "}, {"0\n", "0 "}, {" \n", " "}, {"", ""}};
    for (const auto& [text, clean] : cases)
        EXPECT_EQ(ConversionUtil::cleanString(text), clean);
}

TEST(TextReplies, PaddingNeverCuts) {
    EXPECT_EQ(ConversionUtil::paddValue(0), "00");
    EXPECT_EQ(ConversionUtil::paddValue(123), "123");
    // The filler is added whole until the width is reached: "5", "ab5", then "abab5", which is one
    // longer than the 4 asked for.
    EXPECT_EQ(ConversionUtil::paddValue(5, 4, "ab"), "abab5");
    // An empty filler could never reach the width, so the number comes back as it is.
    EXPECT_EQ(ConversionUtil::paddValue(5, 4, ""), "5");
}

} // namespace
