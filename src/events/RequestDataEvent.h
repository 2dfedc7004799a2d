/*
 * Names the read requests as compile-time constants, each fixing the payload its listeners
 * receive.
 */
#pragma once

#include "framework/EventType.h"
#include "vos/Forward.h"

/// A model asks for something to be read, from the portal or from the device.
struct RequestDataEvent {
    // `EventBus` files listeners under the text alone and casts the payload unchecked, so this
    // text must differ from that of any event with another payload type.
    static constexpr EventType<> GET_SCHEDULE_LIST{"getScheduleList"};
    static constexpr EventType<> GET_LOCAL_SCHEDULE_LIST{"getLocalScheduleList"};
    static constexpr EventType<SchedulePtr> GET_SCHEDULE_DETAILS{"getScheduleDetails"};
    static constexpr EventType<SchedulePtr> GET_LOCAL_SCHEDULE_DATA{"getLocalScheduleData"};
    static constexpr EventType<SchedulePtr> GET_RESCHEDULE_DATA{"getRescheduleData"};
    static constexpr EventType<> GET_CONFIRM_COMPONENTS_DATA{"getConfirmComponentsData"};
    static constexpr EventType<> GET_CONFIRM_PRECALL_DATA{"getConfirmPrecallData"};
    static constexpr EventType<DocPtr> GET_SELECTED_DOCUMENT_INFO{"getSelectedDocumentInfo"};
    static constexpr EventType<> GET_APP_VERSION{"getAppVersion"};
};
