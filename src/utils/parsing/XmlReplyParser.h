#pragma once

#include "vos/Forward.h"

#include <QString>

/// Reads the replies that are XML documents, whose elements again hold flat records.
class XmlReplyParser {
public:
    static ScheduleDetailsPtr scheduleDetails(const QString& reply, const SchedulePtr& schedule);
    static RescheduleDataPtr rescheduleData(const QString& reply);
};
