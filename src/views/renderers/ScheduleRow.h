#pragma once

#include "views/renderers/ListRow.h"
#include "vos/Forward.h"

/// A visit as every list shows it: the project over the store, the date and the status. The list adds its decorator.
ListRow scheduleRow(const ScheduleVO& schedule);
