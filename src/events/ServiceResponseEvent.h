#pragma once

#include "events/ServiceResult.h"
#include "framework/EventType.h"
#include "vos/Forward.h"

struct Position {
    double latitude;
    double longitude;
};

/// In bytes.
struct UploadProgress {
    qint64 sent;
    qint64 total;
};

/// A service reports the one result of a request, or a reading.
struct ServiceResponseEvent {
    using Done = ServiceResult<bool>;
    using Text = ServiceResult<std::optional<QString>>;
    using Schedules = ServiceResult<std::optional<ScheduleList>>;
    /// The audits are accepted with a confirmation text, the other forms with true.
    using FormSent = ServiceResult<std::variant<bool, QString>>;

    /// True when the portal can be reached.
    static constexpr EventType<bool> ONLINE_STATUS_RESULT{"onlineStatusResult"};
    static constexpr EventType<Position> LOCATION_RESULT{"locationResult"};
    /// True when location access is off.
    static constexpr EventType<bool> GEOLOCATION_STATUS_RESULT{"geolocationStatusResult"};

    static constexpr EventType<ServiceResult<UserPtr>> LOGIN_RESULT{"loginResult"};
    static constexpr EventType<Done> UPDATE_MOBILE_TERMS_RESULT{"updateMobileTermsResult"};
    static constexpr EventType<Text> CURRENT_APP_VERSION_RESULT{"currentAppVersionResult"};

    static constexpr EventType<Schedules> SCHEDULE_LIST_RESULT{"scheduleListResult"};
    static constexpr EventType<Schedules> LOCAL_SCHEDULE_LIST_RESULT{"localScheduleListResult"};
    static constexpr EventType<ServiceResult<ScheduleDetailsPtr>> SCHEDULE_DETAILS_RESULT{"scheduleDetailsResult"};
    static constexpr EventType<ServiceResult<RescheduleDataPtr>> GET_RESCHEDULE_DATA_RESULT{"getRescheduleDataResult"};
    /// Only the error text tells a refusal from a success.
    static constexpr EventType<Text> SET_RESCHEDULE_RESULT{"setRescheduleResult"};
    /// The document's address, or "Document Not Available".
    static constexpr EventType<Text> DOCUMENT_INFO_RESULT{"documentInfoResult"};

    static constexpr EventType<ServiceResult<ComponentsDataPtr>> GET_CONFIRM_COMPONENTS_RESULT{
        "getConfirmComponentsResult"};
    static constexpr EventType<ServiceResult<PrecallDataPtr>> GET_CONFIRM_PRECALL_RESULT{"getConfirmPrecallResult"};
    static constexpr EventType<Done> CONFIRM_COMPONENTS_RESULT{"confirmComponentsResult"};
    static constexpr EventType<Done> CONFIRM_PRECALL_RESULT{"confirmPrecallResult"};
    static constexpr EventType<Done> CONFIRM_IVR_RESULT{"confirmIvrResult"};
    static constexpr EventType<Done> SUBMIT_PAYROLL_RESULT{"submitPayrollResult"};

    static constexpr EventType<FormSent> SELECTED_FORM_RESULT{"selectedFormResult"};
    /// The workorder confirmation number.
    static constexpr EventType<Text> QUESTIONS_WORKORDER_RESULT{"questionsWorkorderResult"};
    /// The photo's confirmation text.
    static constexpr EventType<Text> UPLOAD_IMAGE_RESULT{"uploadImageResult"};
    static constexpr EventType<UploadProgress> UPLOAD_IMAGE_PROGRESS_RESULT{"uploadImageProgressResult"};
    /// The id that the portal gave the error report.
    static constexpr EventType<Text> ERROR_IMAGE_RESULT{"errorImageResult"};
    static constexpr EventType<UploadProgress> ERROR_IMAGE_PROGRESS_RESULT{"errorImageProgressResult"};
};
