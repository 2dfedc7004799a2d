/*
 * Tests whether a request has the shape that its action calls for and gives the first breach as a
 * sentence. A page request goes by keysOfPage alone, while a form or upload is looked up in one
 * static table. Its due keys are the fixed ones from that table, those that dependentKeys derives
 * from other values, and those of the numbered rows that rowKeys finds. All of them end in
 * firstMissing, so a key that is sent without being due goes unreported.
 */
#include "portal/Contract.h"

#include <QHash>

#include <algorithm>

namespace portal {

namespace {

using Fields = QMap<QString, QString>;

/// Keys that come in numbered rows, such as `storeScan1` and `storescandt1`.
struct Rows {
    QStringList stems;
    QString countKey; ///< Says how many rows there are. Without it the numbers may have gaps.
};

// The table fills these members by position, so their order matters. An entry that names no kind
// expects a form.
struct Contract {
    QStringList keys;
    Rows rows;
    Request::Kind kind = Request::Kind::Form;
};

QStringList words(const QString& text) {
    return text.split(' ', Qt::SkipEmptyParts);
}

const QHash<QString, Contract>& contracts() {
    // Each of these strings begins and ends with a space, so that any two can be joined without
    // fusing two key names. The double spaces this gives vanish in words().
    static const QString user = " user_security_level user_control_id ";
    static const QString rep = user + "rep_control_id ";
    static const QString project = " retailer_id_no division_id_no store_id_no store_no project_id_no ";
    static const QString visit = project + "order_control_id_no ";
    static const QString form = user + visit + "plano_id_no ";
    static const QString kit = " retailer_id_no store_id_no project_id_no order_control_id_no ";

    // A second brace within an entry gives its rows. Where that brace has no count key, as for the
    // pop actions, `recordcount` is merely a key that must be present and does not say which rows
    // are due.
    static const QHash<QString, Contract> table{
        {"checkUserPass", {words("user_email user_pass")}},
        {"update_mobile_terms", {words(rep + "user_email provider_id_no mobile_terms_accepted")}},
        {"get_mobile_kx_app", {words("user_email rep_control_id provider_id_no")}},
        {"i_field_portal_schedule_review", {words(rep + "provider_id_no lat lng")}},
        {"geo_i_field_portal_schedule_review", {words(rep + "provider_id_no lat lng")}},
        {"i_field_store_project_detail_review", {words(rep + visit)}},
        {"getRescheduleValues", {words(rep + visit)}},
        {"setReschedule", {words(rep + visit + "provider_id_no origdate data_action")}},
        {"i_field_fixture_receipt_confirm", {words(kit + "rep_control_id user_security_level")}},
        {"set_i_field_fixture_receipt_confirm", {words(kit + user)}},
        {"x_store_precall_review", {words(project + "rep_control_id user_security_level")}},
        {"set_x_store_precall_review", {words(project + user + "precall_name precall_notes precall_position")}},
        {"action_set_ivr_info", {words(rep + visit + "provider_id_no total_team lat lng caller_id")}},
        {"readDoc", {words("train_control_id train_filename")}},
        {"set_i_store_work_order_pop_order",
         {words(form + "skip_order othercomments recordcount"), {words("item_control_id order_quantity")}}},
        {"set_i_store_work_order_pop_returns",
         {words(form + "skip_returns othercomments recordcount"), {words("item_control_id order_quantity")}}},
        {"set_i_store_work_order_pop_oos",
         {words(form + "skip_oos othercomments recordcount"), {words("item_count_id item_control_id ch_")}}},
        {"set_i_store_work_order_pop_inv",
         {words(form + "skip_inv recordcount"), {words("item_count_id item_control_id order_quantity")}}},
        {"setUpcData", {words(form + "rep_control_id form_type skip_inv question_count recordcount")}},
        {"setScanData", {words(form + "ScanRecordCount"), {words("storeScan storescandt"), "ScanRecordCount"}}},
        {"set_i_store_work_order_process_full_complete",
         {words(form + "rep_control_id provider_id_no lat lng hdnactualallowedhours hours_over_plan_explain "
                       "store_signoff_name store_signoff_position store_signoff_comments store_signoff_date "
                       "store_signoff_actual_hours rep_comments recordcount"),
          {words("question_id_no question_type_id question_text question_response question_response_id"),
           "recordcount"}}},
        {"i_field_store_work_order_payroll_process",
         {words(user + visit + "payroll_entry_by payroll_date payroll_entry_comment skip_payroll"),
          {words("rep_control_id actual_minutes calculate_dtm_y_n"), "recordcount"}}},
        {"set_photoload",
         {.keys = words(form + "rep_control_id fileCount lat lng signature scanForm confirmForm"),
          .kind = Request::Kind::Upload}},
        {"set_error",
         {.keys = words(rep + "email_address device_type app_name os_version app_version framework_version"),
          .kind = Request::Kind::Upload}},
    };
    return table;
}

/// An audit that sends answers names the question at each place that `question_count` counts, and answers each of
/// those questions for every item that it answers at all. Both audits send `answer_` + question + "_" + item.
QStringList auditKeys(const Fields& fields) {
    QStringList items;
    // The map is sorted by key, so all keys with this prefix lie side by side and the loop can
    // stop at the first one without it.
    for (auto field = fields.lowerBound("answer_"); field != fields.end() && field.key().startsWith("answer_");
         ++field) {
        // `answer_12_345` splits into three parts and yields item 345. A key with more or fewer
        // parts names no item here.
        if (const QStringList parts = field.key().split('_'); parts.size() == 3)
            items << parts[2];
    }
    // An item turns up once for each question it answers, but must be asked for only once per
    // question below.
    items.removeDuplicates();
    if (items.isEmpty())
        return {};

    // With `question_count` 2, questions 11 and 12 and the item 345, the due keys are
    // `question_id_no_1`, `answer_11_345`, `question_id_no_2` and `answer_12_345`. Each question
    // key precedes its answers, so a missing question is reported itself rather than as an answer
    // key with a blank in it.
    QStringList keys;
    // A count beyond the number of fields is bound to show a missing key early on.
    const auto count = std::min<qsizetype>(fields["question_count"].toInt(), fields.size());
    for (int place = 1; place <= count; ++place) {
        const QString question = "question_id_no_" + QString::number(place);
        keys << question;
        for (const QString& item : std::as_const(items))
            keys << "answer_" + fields[question] + '_' + item;
    }
    return keys;
}

/// The keys that are due only because of another key's value.
QStringList dependentKeys(const Fields& fields) {
    // The first condition that holds decides, so the keys of at most one branch are due. An absent
    // key reads as an empty value and meets none of the comparisons.
    if (fields["data_action"] == "reschedule")
        return words("newcalendar_id_no resched_reason_control_id resched_comment");
    if (fields["skip_order"] == "0")
        return {"PiecePrice"};
    if (fields.contains("store_signoff_name") && fields["recordcount"].toInt() > 0)
        return words("enable_question_list enable_question_cnt");
    if (fields.contains("question_count"))
        return auditKeys(fields);
    return {};
}

QStringList rowKeys(const Rows& rows, const Fields& fields) {
    // Row numbers come from the count and from the keys that were sent. With `ScanRecordCount` 2
    // and a stray `storeScan3`, rows 1, 2 and 3 are all due, and `storescandt3` must be there too.
    // Without a count key only the rows that were sent count, but each needs every stem.
    QList<int> numbers;
    // A count beyond the number of fields is bound to show a missing key early on.
    const auto count = std::min<qsizetype>(fields[rows.countKey].toInt(), fields.size());
    for (int number = 1; number <= count; ++number)
        numbers << number;
    for (const QString& stem : rows.stems) {
        for (auto field = fields.lowerBound(stem); field != fields.end() && field.key().startsWith(stem); ++field) {
            // One stem can begin another: `question_response` also meets `question_response_id3`,
            // whose rest `_id3` converts to 0 and is passed over.
            if (const int number = QStringView(field.key()).sliced(stem.size()).toInt(); number > 0)
                numbers << number;
        }
    }
    // std::unique drops only neighbouring duplicates, so the numbers have to be sorted first.
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QStringList keys;
    for (const int number : std::as_const(numbers)) {
        for (const QString& stem : rows.stems)
            keys << stem + QString::number(number);
    }
    return keys;
}

// One visit key is enough to make all seven due, so a page may name a visit completely or not at
// all. The action `work_order_online` demands them even when none was sent.
QStringList keysOfPage(const Fields& fields) {
    QStringList keys =
        words("mobile user_email user_pass rep_control_id provider_id_no user_control_id user_security_level");
    const QStringList visitKeys =
        words("retailer_id_no division_id_no store_id_no store_no project_id_no order_control_id_no team_lead");
    const bool namesVisit = std::ranges::any_of(visitKeys, [&](const QString& key) { return fields.contains(key); });
    return namesVisit || fields["action"] == "work_order_online" ? keys + visitKeys : keys;
}

// A key with an empty value counts as present. The order of the keys decides which of several
// missing ones is named.
QString firstMissing(const QStringList& keys, const Fields& fields) {
    const auto key = std::ranges::find_if_not(keys, [&](const QString& due) { return fields.contains(due); });
    return key == keys.end() ? QString() : QString("The key %1 is missing.").arg(*key);
}

} // namespace

QStringList actionNames() {
    return contracts().keys();
}

QString breachOfContract(const Request& request) {
    // The map holds each key once, so `a=1&a=2` gives two pairs but one field, and the sizes
    // differ.
    const Fields fields = request.fields();
    if (fields.size() != request.pairs.size())
        return "A key was sent twice.";
    if (request.kind == Request::Kind::Page)
        return firstMissing(keysOfPage(fields), fields);

    const auto contract = contracts().find(request.action);
    if (contract == contracts().end())
        return "The action is unknown.";
    if (request.kind != contract->kind)
        return "The body has the wrong encoding for this action.";

    // The fixed keys come first, so a missing `recordcount` is reported as such before any row
    // that depends on it.
    QStringList keys = contract->keys + dependentKeys(fields) + rowKeys(contract->rows, fields);
    if (request.kind == Request::Kind::Upload) {
        if (request.fileField != "thumbnail_1" || request.fileBytes.isEmpty())
            return "The file thumbnail_1 is missing or empty.";
    } else {
        // `ck` has to be the very first pair of the query. An empty query yields a blank pair here
        // and fails in the same way.
        if (request.query.value(0).first != "ck")
            return "The address lacks ck.";
        keys << "app_version";
    }
    return firstMissing(keys, fields);
}

} // namespace portal
