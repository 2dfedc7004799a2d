/*
 * Derives a visit's names and request keys from its ids, and moves stored state back onto a visit.
 * The text forms share one helper that joins ids, and their order matters: the log name's two
 * functions must agree on it. What filePathToSchedule reads is a yyyyMMdd date and a separator,
 * followed by what createFilePath gives.
 */
#include "vos/ScheduleVO.h"

#include "vos/ScheduleDetailsVO.h"

#include <QRegularExpression>

namespace {

constexpr QLatin1StringView LOG_SUFFIX{".txt"};

QString join(std::initializer_list<int> ids, QChar separator) {
    QStringList parts;
    for (const int id : ids)
        parts << QString::number(id);
    return parts.join(separator);
}

} // namespace

bool ScheduleVO::payrollConfirmed() const {
    // The flag alone is not enough: with 120 minutes shared out, a signoff that raises the total
    // to 150 makes this false while payrollComplete stays true.
    return payrollComplete && details && details->sharedMinutes() == details->signedOffMinutes();
}

// Gives a pointer to a member, to be applied to a visit or a row alike. Check it for null first.
bool ScheduleState::*ScheduleState::sendingMark(SendStep step) {
    switch (step) {
    case SendStep::Precall:
        return &ScheduleState::precallSending;
    case SendStep::Components:
        return &ScheduleState::shipPopKitSending;
    case SendStep::CheckIn:
        return &ScheduleState::ivrSending;
    case SendStep::SignIn:
    case SendStep::Terms:
    case SendStep::Reschedule:
    case SendStep::Document:
        break;
    }
    return nullptr;
}

QString ScheduleVO::uniqueKey() const {
    return join({storeId, storeNumber, retailerId, divisionId, projectId}, '_');
}

void ScheduleVO::addKeysTo(RequestObject& request) const {
    request.set("retailer_id_no", retailerId);
    request.set("division_id_no", divisionId);
    request.set("store_id_no", storeId);
    request.set("store_no", storeNumber);
    request.set("project_id_no", projectId);
    request.set("order_control_id_no", orderControlId);
}

QString ScheduleVO::path() const {
    return join({retailerId, divisionId, storeId, projectId, orderControlId}, '/');
}

QString ScheduleVO::createFilePath(QChar separator, qsizetype maxBytes) const {
    // A run of blanks becomes one underscore, and so does each slash, so the name read back may
    // differ from the store's own.
    static const QRegularExpression notForFileNames(R"(\s+|[/\\])");
    const QString head = join({retailerId, divisionId}, separator) + separator;
    const QString tail = separator + join({storeId, projectId, orderControlId}, separator) + LOG_SUFFIX;
    QByteArray name = QString(storeName).replace(notForFileNames, "_").toUtf8();

    // A file system counts the bytes of a name. The ids are read back from its ends, so they are kept whole.
    const qsizetype room = std::max<qsizetype>(0, maxBytes - head.toUtf8().size() - tail.toUtf8().size());
    // With room for 4 bytes, "Café" (5 bytes) would be cut inside its last letter, so the end
    // moves back to 3 and leaves "Caf".
    if (name.size() > room) {
        qsizetype end = room;
        // Back to the first byte of a character that would be cut.
        while (end > 0 && (uchar(name[end]) & 0xC0) == 0x80)
            --end;
        name.truncate(end);
    }
    return head + QString::fromUtf8(name) + tail;
}

SchedulePtr ScheduleVO::filePathToSchedule(const QString& fileName, QChar separator) {
    // A store's name may hold separators and dots of its own, so the ids are read from both ends.
    QStringList parts =
        (fileName.endsWith(LOG_SUFFIX) ? fileName.chopped(LOG_SUFFIX.size()) : fileName).split(separator);
    // The date, five ids and at least one piece of name make seven.
    if (parts.size() < 7)
        return nullptr;

    auto schedule = std::make_shared<ScheduleVO>();
    schedule->logDate = QDate::fromString(parts.takeFirst(), "yyyyMMdd").startOfDay();
    if (!schedule->logDate.isValid())
        return nullptr;
    // The order of the takes matters: 20310504_3_1_Main_St_12_7_9 gives retailer 3, division 1,
    // then from the back order 9, project 7 and store 12, which leaves Main_St.
    schedule->retailerId = parts.takeFirst().toInt();
    schedule->divisionId = parts.takeFirst().toInt();
    schedule->orderControlId = parts.takeLast().toInt();
    schedule->projectId = parts.takeLast().toInt();
    schedule->storeId = parts.takeLast().toInt();
    schedule->storeName = parts.join(separator);
    return schedule;
}

SchedulePtr ScheduleTO::transfer(const SchedulePtr& schedule) const {
    // Replaces the whole state, details and summary included, but leaves the ids and the portal's
    // listing alone.
    static_cast<ScheduleState&>(*schedule) = *this;
    // The row and the visit now share one details object, whose weak link back keeps the two from
    // holding each other alive.
    if (details)
        details->schedule = schedule;
    return schedule;
}
