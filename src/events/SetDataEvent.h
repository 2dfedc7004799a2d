#pragma once

#include "framework/EventType.h"
#include "vos/ErrorTO.h"
#include "vos/Forward.h"
#include "vos/RescheduleSelections.h"

/// Whom the rep spoke to in the call ahead of a visit.
struct PrecallContact {
    QString name;
    QString position;
    QString comments;
};

/// Something is to be written, sent, started or cleared.
struct SetDataEvent {
    static constexpr EventType<> START_POLLING_FOR_ONLINE_STATUS{"startPollingForOnlineStatus"};
    static constexpr EventType<> STOP_POLLING_FOR_ONLINE_STATUS{"stopPollingForOnlineStatus"};
    static constexpr EventType<> START_POLLING_FOR_LOCATION{"startPollingForLocation"};
    static constexpr EventType<> STOP_POLLING_FOR_LOCATION{"stopPollingForLocation"};
    /// The device is to ask the rep again for the permissions that the start-up needs.
    static constexpr EventType<> REQUEST_PERMISSIONS{"requestPermissions"};

    static constexpr EventType<UserPtr> LOGIN_USER{"loginUser"};
    static constexpr EventType<> UPDATE_MOBILE_TERMS_OF_SERVICE{"updateMobileTermsOfService"};
    static constexpr EventType<QList<ErrorTO>> SET_ERROR{"setError"};

    static constexpr EventType<RescheduleSelections> SET_RESCHEDULE{"setReschedule"};
    static constexpr EventType<SchedulePtr> SUBMIT_PAYROLL{"submitPayroll"};
    static constexpr EventType<> CONFIRM_COMPONENTS{"confirmComponents"};
    static constexpr EventType<PrecallContact> CONFIRM_PRECALL{"confirmPrecall"};
    /// Carries the size of the team on site.
    static constexpr EventType<int> CONFIRM_IVR{"confirmIvr"};
    /// Carries the photo's path.
    static constexpr EventType<QString> UPLOAD_IMAGE{"uploadImage"};
    static constexpr EventType<FormPtr> SUBMIT_SELECTED_FORM{"submitSelectedForm"};
    static constexpr EventType<PlanogramPtr> SUBMIT_QUESTIONS_WORKORDER{"submitQuestionsWorkorder"};

    static constexpr EventType<SchedulePtr> SET_SELECTED_SCHEDULE{"setSelectedSchedule"};
    static constexpr EventType<PlanogramPtr> SET_SELECTED_PLANOGRAM{"setSelectedPlanogram"};
    static constexpr EventType<FormPtr> SET_SELECTED_FORM{"setSelectedForm"};
    static constexpr EventType<FormItemPtr> SET_SELECTED_FORM_ITEM{"setSelectedFormItem"};

    static constexpr EventType<SchedulePtr> DELETE_ALL_RECORDS{"deleteByRecords"};
    /// The visits in memory belong to another rep or another day.
    static constexpr EventType<> FORGET_VISITS{"forgetVisits"};
    static constexpr EventType<> CLEAR_DATA{"clearData"};
};
