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

QString ScheduleVO::createFilePath(QChar separator) const {
    static const QRegularExpression notForFileNames(R"(\s+|[/\\])");
    return join({retailerId, divisionId}, separator) + separator + QString(storeName).replace(notForFileNames, "_") +
           separator + join({storeId, projectId, orderControlId}, separator) + LOG_SUFFIX;
}

SchedulePtr ScheduleVO::filePathToSchedule(const QString& fileName, QChar separator) {
    // A store's name may hold separators and dots of its own, so the ids are read from both ends.
    QStringList parts =
        (fileName.endsWith(LOG_SUFFIX) ? fileName.chopped(LOG_SUFFIX.size()) : fileName).split(separator);
    if (parts.size() < 7)
        return nullptr;

    auto schedule = std::make_shared<ScheduleVO>();
    schedule->logDate = QDate::fromString(parts.takeFirst(), "yyyyMMdd").startOfDay();
    if (!schedule->logDate.isValid())
        return nullptr;
    schedule->retailerId = parts.takeFirst().toInt();
    schedule->divisionId = parts.takeFirst().toInt();
    schedule->orderControlId = parts.takeLast().toInt();
    schedule->projectId = parts.takeLast().toInt();
    schedule->storeId = parts.takeLast().toInt();
    schedule->storeName = parts.join(separator);
    return schedule;
}

SchedulePtr ScheduleTO::transfer(const SchedulePtr& schedule) const {
    static_cast<ScheduleState&>(*schedule) = *this;
    if (details)
        details->schedule = schedule;
    return schedule;
}
