/*
 * Checks what becomes of a portal's reply: whether it counts as done, refused or unreadable, and
 * which text or error it carries. Most tests hand a table of replies to expectVerdicts, which runs
 * one rule on each and compares the short text that verdictOf makes of the result. A rule that is
 * called directly gets text; judgedBy puts ReplyRules::judge in front of it, so that bytes,
 * Content-Type and shape are judged first. The tests share constants and helpers but no state, so
 * their order does not matter.
 */
#include "services/remote/ReplyRules.h"

#include "support/Testing.h"

namespace {

/// The text that a result carries as data, or else "yes" or "no"; then ":" and the error text, if there is one.
template <class Data>
QString verdictOf(const ServiceResult<Data>& result) {
    // An empty error text still adds the colon, so "no:" is an error without words and "no" is no
    // error text at all. The tables below depend on that difference.
    QString verdict = result.hasData() ? "yes" : "no";
    // Decided at compile time, because other data types, such as a list of schedules, could not be
    // assigned to a QString.
    if constexpr (std::same_as<Data, std::optional<QString>>)
        verdict = result.hasData() ? *result.data : verdict;
    return result.errorMessage ? verdict + ':' + *result.errorMessage : verdict;
}

// The rule may be a plain function or a lambda that encodes the reply first. A wrong verdict does
// not end the loop, so one run shows every reply that went wrong.
void expectVerdicts(const auto& rule, const QList<std::pair<QString, QString>>& cases) {
    for (const auto& [reply, verdict] : cases)
        EXPECT_EQ(verdictOf(rule(reply)), verdict) << "for the reply " << reply.toStdString();
}

// A whole verdict as verdictOf writes it, with "no:" in front of the message.
const QString UNREADABLE = "no:The portal's reply could not be read. Please try again.";

/// A store's Wi-Fi sign-in, whose link and form hold the portal's keys.
const QByteArray WIFI_PAGE = "<!DOCTYPE html>\n<html><head><title>Store Wi-Fi</title></head><body>"
                             "<a href=\"/login?error=1&Expired\">Sign in again</a><form action=\"/accept\">"
                             "<input name=\"q\" value=\"error_message=Accept the rules\"></form></body></html>";

/// `rule` as a request's end is judged: the bytes, in the charset of their Content-Type, only if they could be the
/// portal's.
template <class Result>
auto judgedBy(Result (*rule)(const QString&), QByteArray contentType = "text/html; charset=UTF-8",
              ReplyRules::Shape shape = ReplyRules::Shape::Records) {
    // Captures by copy, since the returned lambda is called after the parameters of judgedBy are
    // gone.
    return [=](const QByteArray& body) {
        return ReplyRules::judge<Result>({.body = body, .contentType = contentType}, rule, shape);
    };
}

// Two bytes for each code unit, in the machine's own byte order and without a byte order mark: "0"
// becomes 30 00 on a little-endian machine. The size is passed because the zero bytes would
// otherwise end the array early.
QByteArray utf16(const QString& text) {
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

// WIFI_PAGE holds both "error=" and "error_message=", so a rule that searched it for fields could
// pass off the page's words as the portal's. The one message for every rule shows that none of
// them did.
TEST(ReplyRules, APageOrBytesThatAreNotTextAreNoPartOrStepTakenAndNoFieldOfThemIsRead) {
    // Besides the pages there are a "0" behind a UTF-8 byte order mark, UTF-16 with and without
    // its mark, a UTF-8 sequence cut off after its first byte, and plain garbage. The literal with
    // the mark is in two pieces because "\xbf0" would be read as one longer hex escape.
    const QList<QByteArray> notThePortals{
        WIFI_PAGE,
        " \r\n<html><body>Welcome</body></html>",
        "\xef\xbb\xbf"
        "0",
        "\xff\xfe" + utf16("0"),
        utf16("0"),
        utf16("S~Dana Demo~5101~7~Y~1~88~1.0.0~"),
        "88\xc3",
        "\xff\xfe<pd><p>!*!^!|&#;</../\xc3\x28\x80]]>",
    };
    for (const QByteArray& body : notThePortals) {
        SCOPED_TRACE(body.toStdString());
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::user)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::schedules)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::done)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::doneIfZero)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::formSent)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::auditSent)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::workorderConfirmation)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::confirmation)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::text)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::termsUpdated)(body)), UNREADABLE);
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::rescheduled)(body)), UNREADABLE);
        // Markup is allowed in a document and this Content-Type names no charset, yet the same
        // bodies must be refused.
        EXPECT_EQ(verdictOf(judgedBy(ReplyRules::rescheduleData, "text/html", ReplyRules::Shape::Document)(body)),
                  UNREADABLE);
    }
}

TEST(ReplyRules, TheCharsetThatAReplyDeclaresIsHonoured) {
    // The quotes around the charset belong to the test: a quoted value must be understood like a
    // bare one.
    const QByteArray latin1 = "text/html; charset=\"ISO-8859-1\"";
    // In Latin-1 the accented letter is the single byte EA, which is not valid UTF-8 before a "p".
    // The right text can therefore only come from the declared charset, and a page is still
    // recognised in it.
    expectVerdicts([&](const QString& reply) { return judgedBy(ReplyRules::text, latin1)(reply.toLatin1()); },
                   {{"Cr\u00eapes", "Cr\u00eapes"}, {"<p>Cr\u00eapes</p>", UNREADABLE}});
    // The same byte under a declared UTF-8 makes the reply unreadable instead of being replaced,
    // while pure ASCII is the same in both charsets.
    expectVerdicts([](const QString& reply) { return judgedBy(ReplyRules::text)(reply.toLatin1()); },
                   {{"Cr\u00eapes", UNREADABLE}, {"Crepes", "Crepes"}});
    // A NUL that somebody pasted into a name is the portal's all the same.
    const QString pasted = QString("North") + QChar(0) + "gate";
    // With no Content-Type at all the bytes are read as UTF-8.
    expectVerdicts([](const QString& reply) { return judgedBy(ReplyRules::text, "")(reply.toUtf8()); },
                   {{"Cr\u00eapes", "Cr\u00eapes"}, {pasted, pasted}});
    expectVerdicts(
        [](const QString& reply) {
            // Here the charset is in lower case with no blank before it. Bytes that are refused
            // under UTF-8 in the first test are a plain "0" once they are declared as UTF-16.
            return judgedBy(ReplyRules::doneIfZero, "text/plain;charset=utf-16le")(utf16(reply));
        },
        {{"0", "yes"}, {"1", "no"}, {"<html>0</html>", UNREADABLE}});
    // The rule itself takes anything but an error, so only the unknown charset can make this "0"
    // unreadable.
    EXPECT_EQ(verdictOf(judgedBy(ReplyRules::done, "text/html; charset=x-no-such")("0")), UNREADABLE);
}

TEST(ReplyRules, ADocumentIsMarkupButNeverAPage) {
    // The lambda fixes the second argument of details, because judge calls its rule with the text
    // alone.
    const auto details = [](const QByteArray& reply) {
        return ReplyRules::judge<ServiceResult<ScheduleDetailsPtr>>(
            {.body = reply}, [](const QString& xml) { return ReplyRules::details(xml, nullptr); },
            ReplyRules::Shape::Document);
    };
    // Neither an XML declaration nor a comment before the root element makes a document a page.
    EXPECT_EQ(verdictOf(details("<?xml version=\"1.0\"?>\n<!-- v2 --><r><pd><p>7</p></pd></r>")), "yes");
    // The first is XML with error fields inside an element, and neither its details nor its error
    // may be taken. The others are pages behind a doctype, behind a comment and in upper case, and
    // without an html element.
    for (const QByteArray page : {"<r><pd><p>7~error=1~error_message=x</p></pd></r>",
                                  "<?xml version=\"1.0\"?><!DOCTYPE html><html><pd><p>7</p></pd></html>",
                                  "<!-- proxy --><HTML lang=\"en\"><r><pd><p>7</p></pd></r></HTML>",
                                  "<h1>Guest</h1><a href=\"?error=1\">error_message=Sign in</a>"})
        EXPECT_EQ(verdictOf(details(page)), UNREADABLE) << page.toStdString();
    // A refusal comes as plain fields even where a document is expected, and its text must still
    // get through.
    EXPECT_EQ(verdictOf(details("error=1~error_message=Closed")), "no:Closed");
}

TEST(ReplyRules, AnythingButAnErrorIsDone) {
    // The presence of "error=" decides and not its number, so even error=0 is a "no", while an
    // error_message alone is still a "yes". After "Error Occured." the text that follows is not
    // shown.
    expectVerdicts(ReplyRules::done, {{"", "yes"},
                                      {"error_message=Note", "yes"},
                                      {"x~error=0", "no"},
                                      {"error=3~error_message=Closed", "no:Closed"},
                                      {"Error Occured.~error_message=Trace", "no:Unknown Error"}});
}

TEST(ReplyRules, SomeNeedAZero) {
    expectVerdicts(ReplyRules::doneIfZero,
                   {{"0", "yes"}, {"1", "no"}, {"", "no"}, {"error=1~error_message=X", "no:X"}});
    // Unlike doneIfZero, this rule allows white space around the zero and answers an empty reply
    // with an empty error text.
    expectVerdicts(ReplyRules::termsUpdated,
                   {{"0", "yes"}, {" 0\r\n", "yes"}, {"1", "no"}, {"", "no:"}, {"Error Occured.", "no"}});
}

TEST(ReplyRules, ARefusedReadHasAText) {
    // A missing text and an empty one both become "Unknown Error", so a refused read is never left
    // without words.
    const QList<std::pair<QString, QString>> cases{{"error=1", "no:Unknown Error"},
                                                   {"error=1~error_message=", "no:Unknown Error"},
                                                   {"error=1~error_message=Closed", "no:Closed"}};
    expectVerdicts(ReplyRules::schedules, cases);
    expectVerdicts(ReplyRules::rescheduleData, cases);
    expectVerdicts([](const QString& reply) { return ReplyRules::details(reply, nullptr); }, cases);
}

TEST(ReplyRules, AListOfWhichNoRecordCanBeReadIsNoEmptyDay) {
    // An empty reply is no list, but separators alone are a list without records, as on a day
    // without visits. Text that is not empty and yields no record is unreadable, even when it has
    // separators, as "Busy!$" shows; one "~" is enough for a record.
    expectVerdicts(ReplyRules::schedules, {{"", "no"},
                                           {"!@", "yes"},
                                           {" \r\n!@ \n!$\t!@\n", "yes"},
                                           {"none", UNREADABLE},
                                           {"Service temporarily unavailable\n", UNREADABLE},
                                           {"Busy!$\nTry later!@\n", UNREADABLE},
                                           {"<html>Free Wi-Fi</html>", UNREADABLE},
                                           {"!@x~y", "yes"}});
}

TEST(ReplyRules, OnlyThePortalsOwnWordsSayThatThereIsNoSuchRep) {
    // A "no" without a colon means that no such rep was found, so the portal's own error and an
    // unreadable reply must both bring a text. The last row hides its doctype behind a byte order
    // mark and white space.
    expectVerdicts([](const QString& reply) { return judgedBy(ReplyRules::user)(reply.toUtf8()); },
                   {{"S~Dana Demo~5101~7~Y~1~88~1.0.0~", "yes"},
                    {"F~", "no"},
                    {"nonsense", "no"},
                    {"error=1~error_message=Locked out.", "no:Locked out."},
                    {"<html>Free Wi-Fi</html>", UNREADABLE},
                    {QString::fromUtf8("\xef\xbb\xbf\r\n <!DOCTYPE html><title>Guest</title>"), UNREADABLE}});
}

TEST(ReplyRules, AWorkOrderNeedsANumber) {
    // White space in front goes and one blank stays at the end, so "\n 8812\r\n" gives "8812 ". A
    // zero counts as no number, with or without white space around it.
    expectVerdicts(ReplyRules::workorderConfirmation, {{"\n 8812\r\n", "8812 "},
                                                       {"0", "no"},
                                                       {" 0\r\n", "no"},
                                                       {"\r\n", "no"},
                                                       {"", "no:"},
                                                       {"error=1~error_message=Closed", "no:Closed"}});
}

TEST(ReplyRules, ARescheduleFailsByItsText) {
    // No row carries data, so the error text alone tells the outcomes apart. An empty
    // error_message stays empty beside error=0 but becomes "Unknown Error" beside error=2.
    expectVerdicts(ReplyRules::rescheduled, {{"", "no:"},
                                             {"0", "no"},
                                             {"error=0\r\n", "no"},
                                             {"error=0~error_message=", "no:"},
                                             {"error=2", "no:Unknown Error"},
                                             {"x~error=2~error_message=", "no:Unknown Error"},
                                             {"Error Occured.", "no:Unknown Error"},
                                             {"error_message=Taken", "no:Taken"}});
}

TEST(ReplyRules, CodedRepliesNeedAZeroAndAText) {
    // Both conditions must hold: error=1 fails although a confirmation is there, and error=0 fails
    // when the confirmation is empty or missing.
    expectVerdicts(ReplyRules::confirmation, {{"error=0~confirmation=A1", "A1"},
                                              {"error=0~confirmation=", "no"},
                                              {"error=0", "no"},
                                              {"error=1~confirmation=A1", "no"},
                                              {"", "no:"}});
    // The rule needs the confirmation but does not hand it on, hence "yes" where the rule above
    // gives "A1".
    expectVerdicts(ReplyRules::auditSent,
                   {{"error=0~confirmation=A1", "yes"}, {"error=0", "no"}, {"error=4~error_message=Bad", "no:Bad"}});
}

} // namespace
