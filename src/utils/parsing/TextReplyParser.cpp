/*
 * Splits flat replies into groups, records and fields, and copies the fields by position into
 * value objects. Field order is therefore the contract with the server: a shifted index fills the
 * wrong member without any error. Null or an empty optional marks a reply that cannot be used,
 * which callers must tell apart from a usable reply with nothing in it.
 */
#include "utils/parsing/TextReplyParser.h"

#include "vos/ComponentsDataVO.h"
#include "vos/PrecallDataVO.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

namespace {

// Reads fields 0 to 21 in order. The date in field 0 is kept twice, parsed and as the text that
// was sent.
SchedulePtr readSchedule(const Record& record) {
    auto schedule = std::make_shared<ScheduleVO>();
    schedule->currentSchedule = record[0].date();
    schedule->currentScheduleString = record[0].text();
    schedule->storeId = record[1].integer();
    schedule->storeNumber = record[2].integer();
    schedule->storeName = record[3].text();
    schedule->storeCity = record[4].text();
    schedule->storeState = record[5].text();
    schedule->projectId = record[6].integer();
    schedule->projectName = record[7].text();
    schedule->totalMinutes = record[8].number();
    schedule->orderControlId = record[9].integer();
    schedule->retailerId = record[10].integer();
    schedule->divisionId = record[11].integer();
    schedule->projectStatus = record[12].text();
    schedule->retailerName = record[13].text();
    schedule->divisionName = record[14].text();
    schedule->lat = record[15].number();
    schedule->lng = record[16].number();
    schedule->teamLead = record[17].flag();
    schedule->hardScheduleDateRequired = record[18].flag();
    schedule->shipPopKitRequired = record[19].flag();
    schedule->precallRequired = record[20].flag();
    schedule->shipPopKitComplete = record[21].flag();
    return schedule;
}

/// Hands each record of a schedule list that is not empty to `read`.
void forEachScheduleRecord(Field reply, const auto& read) {
    // The nesting is groups, then records, then fields. Empty entries, such as one after a
    // trailing separator, are passed over.
    for (const Field group : reply.trimmed().split(Separator::GROUPS)) {
        for (const Field entry : group.split(Separator::RECORDS)) {
            if (!entry.isEmpty())
                read(entry.split(Separator::FIELDS));
        }
    }
}

} // namespace

// No value means that the reply reports no error. An empty reply does count as one, with an empty
// message.
std::optional<QString> TextReplyParser::errorMessage(Field reply) {
    constexpr QStringView key = u"error_message=";
    if (reply.isEmpty())
        return QString("");
    for (const Field field : reply.splitVerbatim(Separator::FIELDS)) {
        // The first field with the key wins, and only the key is cut out of it: "error_message=Try
        // again" gives "Try again".
        if (const qsizetype at = field.view().indexOf(key); at >= 0)
            return field.text().remove(at, key.size());
    }
    return std::nullopt;
}

// A reply whose first field is not exactly "S" gives no user. Field 1 is not read.
UserPtr TextReplyParser::user(Field reply) {
    const Record record = reply.splitVerbatim(Separator::FIELDS);
    if (record[0].view() != u"S")
        return nullptr;

    auto user = std::make_shared<UserVO>();
    user->repControlId = record[2].integer();
    user->providerId = record[3].integer();
    // A lower-case "y" is accepted besides whatever `flag` takes as true.
    user->mobileTermsAccepted = record[4].flag() || record[4].view() == u"y";
    user->userSecurityLevel = record[5].integer();
    user->userControlId = record[6].integer();
    user->appVersion = record[7].text();
    user->appDownloadLocation = record[8].text();
    return user;
}

// An empty reply gives no list at all, while a reply without usable records gives an empty list.
std::optional<ScheduleList> TextReplyParser::schedules(Field reply) {
    if (reply.isEmpty())
        return std::nullopt;

    ScheduleList schedules;
    forEachScheduleRecord(reply, [&](const Record& record) {
        // A record of a single field is no visit. It is skipped here but still counts for
        // `holdsScheduleRecords`.
        if (record.size() > 1)
            schedules << readSchedule(record);
    });
    return schedules;
}

bool TextReplyParser::holdsScheduleRecords(Field reply) {
    bool holds = false;
    forEachScheduleRecord(reply, [&](const Record&) { holds = true; });
    return holds;
}

// Only the first record is read. Its field 9 is the last one needed, so when that is missing the
// whole record is rejected.
ComponentsDataPtr TextReplyParser::componentsData(Field reply) {
    const Record record = reply.split(Separator::RECORDS)[0].split(Separator::FIELDS);
    if (record[9].isMissing())
        return nullptr;

    auto data = std::make_shared<ComponentsDataVO>();
    data->storeId = record[0].integer();
    data->storeNumber = record[1].integer();
    data->storeName = record[2].text();
    data->address = record[3].text();
    data->city = record[4].text();
    data->state = record[5].text();
    data->projectId = record[6].integer();
    data->projectName = record[7].text();
    data->currentScheduleDate = record[8].date();
    data->componentsReceiptDetails = record[9].text();
    return data;
}

// The first record describes the store, the second lists the contact positions.
PrecallDataPtr TextReplyParser::precallData(Field reply) {
    if (reply.isEmpty())
        return nullptr;

    auto data = std::make_shared<PrecallDataVO>();
    const Record parts = reply.split(Separator::RECORDS);
    // The store is taken as a whole or not at all. Without its fifth field these members keep
    // their defaults, and the positions are still read.
    if (const Record store = parts[0].split(Separator::FIELDS); !store[4].isMissing()) {
        data->storeNumber = store[0].integer();
        data->address = store[1].text();
        data->city = store[2].text();
        data->state = store[3].text();
        data->phone = store[4].text();
    }
    for (const Field position : parts[1].split(Separator::FIELDS)) {
        if (!position.isEmpty())
            data->contactPositionValues << position.text();
    }
    return data;
}
