#include "services/remote/ReplyRules.h"

#include "support/Testing.h"

namespace {

/// The text that a result carries as data, or else "yes" or "no"; then ":" and the error text, if there is one.
template <class Data>
QString verdictOf(const ServiceResult<Data>& result) {
    QString verdict = result.hasData() ? "yes" : "no";
    if constexpr (std::same_as<Data, std::optional<QString>>)
        verdict = result.hasData() ? *result.data : verdict;
    return result.errorMessage ? verdict + ':' + *result.errorMessage : verdict;
}

void expectVerdicts(const auto& rule, const QList<std::pair<QString, QString>>& cases) {
    for (const auto& [reply, verdict] : cases)
        EXPECT_EQ(verdictOf(rule(reply)), verdict) << "for the reply " << reply.toStdString();
}

TEST(ReplyRules, AnythingButAnErrorIsDone) {
    expectVerdicts(ReplyRules::done, {{"", "yes"},
                                      {"error_message=Note", "yes"},
                                      {"x~error=0", "no"},
                                      {"error=3~error_message=Closed", "no:Closed"},
                                      {"Error Occured.~error_message=Trace", "no:Unknown Error"}});
}

TEST(ReplyRules, SomeNeedAZero) {
    expectVerdicts(ReplyRules::doneIfZero,
                   {{"0", "yes"}, {"1", "no"}, {"", "no"}, {"error=1~error_message=X", "no:X"}});
    expectVerdicts(ReplyRules::termsUpdated,
                   {{"0", "yes"}, {" 0\r\n", "yes"}, {"1", "no"}, {"", "no:"}, {"Error Occured.", "no"}});
}

TEST(ReplyRules, ARefusedReadHasAText) {
    const QList<std::pair<QString, QString>> cases{{"error=1", "no:Unknown Error"},
                                                   {"error=1~error_message=", "no:Unknown Error"},
                                                   {"error=1~error_message=Closed", "no:Closed"}};
    expectVerdicts(ReplyRules::schedules, cases);
    expectVerdicts(ReplyRules::rescheduleData, cases);
    expectVerdicts([](const QString& reply) { return ReplyRules::details(reply, nullptr); }, cases);
}

TEST(ReplyRules, AListOfWhichNoRecordCanBeReadIsNoEmptyDay) {
    const QString unreadable = "no:The portal's reply could not be read. Please try again.";
    expectVerdicts(ReplyRules::schedules, {{"", "no"},
                                           {"!@", "yes"},
                                           {" \r\n!@ \n!$\t!@\n", "yes"},
                                           {"none", unreadable},
                                           {"Service temporarily unavailable\n", unreadable},
                                           {"Busy!$\nTry later!@\n", unreadable},
                                           {"<html>Free Wi-Fi</html>", unreadable},
                                           {"!@x~y", "yes"}});
}

TEST(ReplyRules, OnlyThePortalsOwnWordsSayThatThereIsNoSuchRep) {
    const QString unreadable = "no:The portal's reply could not be read. Please try again.";
    expectVerdicts(ReplyRules::user,
                   {{"S~Dana Demo~5101~7~Y~1~88~1.0.0~", "yes"},
                    {"F~", "no"},
                    {"nonsense", "no"},
                    {"error=1~error_message=Locked out.", "no:Locked out."},
                    {"<html>Free Wi-Fi</html>", unreadable},
                    {QString::fromUtf8("\xef\xbb\xbf\r\n <!DOCTYPE html><title>Guest</title>"), unreadable}});
}

TEST(ReplyRules, AWorkOrderNeedsANumber) {
    expectVerdicts(ReplyRules::workorderConfirmation, {{"\n 8812\r\n", "8812 "},
                                                       {"0", "no"},
                                                       {" 0\r\n", "no"},
                                                       {"\r\n", "no"},
                                                       {"", "no:"},
                                                       {"error=1~error_message=Closed", "no:Closed"}});
}

TEST(ReplyRules, ARescheduleFailsByItsText) {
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
    expectVerdicts(ReplyRules::confirmation, {{"error=0~confirmation=A1", "A1"},
                                              {"error=0~confirmation=", "no"},
                                              {"error=0", "no"},
                                              {"error=1~confirmation=A1", "no"},
                                              {"", "no:"}});
    expectVerdicts(ReplyRules::auditSent,
                   {{"error=0~confirmation=A1", "yes"}, {"error=0", "no"}, {"error=4~error_message=Bad", "no:Bad"}});
}

} // namespace
