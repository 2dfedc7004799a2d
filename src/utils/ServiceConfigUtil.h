#pragma once

#include "utils/AppSettings.h"
#include "vos/Forward.h"

#include <QString>

/// What the app knows of the portal's addresses and vocabulary, and of its own folders.
class ServiceConfigUtil {
public:
    explicit ServiceConfigUtil(const AppSettings& settings);

    static constexpr QLatin1StringView CONTROLLER{"mobile/controller/main.htx"};

    const QString REMOTE_BASE;
    const QString PROD_ENDPOINT;
    const QString REMOTE_ENDPOINT; ///< Every request, upload and page goes to this one address.
    const QString FORGOT_PASSWORD_ENDPOINT;
    const QString PRIVACY_POLICY_ENDPOINT;

    /// The address of a portal page. It holds the rep's password, so it must never reach a log, a message or a disk.
    QString getHtmlUrl(const QString& pageKey, const UserVO& user, const SchedulePtr& schedule = nullptr) const;

    // The `action` of each request.
    static constexpr QLatin1StringView ACTION_LOGIN{"checkUserPass"};
    static constexpr QLatin1StringView ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS{"update_mobile_terms"};
    static constexpr QLatin1StringView ACTION_LIST_OF_SCHEDULES{"i_field_portal_schedule_review"};
    static constexpr QLatin1StringView ACTION_LIST_OF_LOCAL_SCHEDULES{"geo_i_field_portal_schedule_review"};
    static constexpr QLatin1StringView ACTION_SCHEDULES_DETAILS{"i_field_store_project_detail_review"};
    static constexpr QLatin1StringView ACTION_GET_RESCHEDULE_VALUES{"getRescheduleValues"};
    static constexpr QLatin1StringView ACTION_SET_RESCHEDULE{"setReschedule"};
    static constexpr QLatin1StringView ACTION_GET_APP_VERSION{"get_mobile_kx_app"};
    static constexpr QLatin1StringView ACTION_GET_CONFIRM_COMPONENTS_DATA{"i_field_fixture_receipt_confirm"};
    static constexpr QLatin1StringView ACTION_GET_CONFIRM_PRECALL_DATA{"x_store_precall_review"};
    static constexpr QLatin1StringView ACTION_CONFIRM_COMPONENTS{"set_i_field_fixture_receipt_confirm"};
    static constexpr QLatin1StringView ACTION_CONFIRM_PRECALL{"set_x_store_precall_review"};
    static constexpr QLatin1StringView ACTION_CONFIRM_IVR{"action_set_ivr_info"};
    static constexpr QLatin1StringView ACTION_CONFIRM_PAYROLL{"i_field_store_work_order_payroll_process"};
    static constexpr QLatin1StringView ACTION_UPLOAD_IMAGE{"set_photoload"};
    static constexpr QLatin1StringView ACTION_SET_ERROR{"set_error"};
    static constexpr QLatin1StringView ACTION_READ_DOC{"readDoc"};
    static constexpr QLatin1StringView ACTION_SUBMIT_FORM_ORDER{"set_i_store_work_order_pop_order"};
    static constexpr QLatin1StringView ACTION_SUBMIT_FORM_INVENTORY{"set_i_store_work_order_pop_inv"};
    static constexpr QLatin1StringView ACTION_SUBMIT_FORM_OUT_OF_STOCK{"set_i_store_work_order_pop_oos"};
    static constexpr QLatin1StringView ACTION_SUBMIT_FORM_RETURNS{"set_i_store_work_order_pop_returns"};
    static constexpr QLatin1StringView ACTION_SUBMIT_FORM_SCANS{"setScanData"};
    static constexpr QLatin1StringView ACTION_SUBMIT_QUESTIONS_WORKORDER{
        "set_i_store_work_order_process_full_complete"};
    static constexpr QLatin1StringView ACTION_SUBMIT_UPC_DATA{"setUpcData"};

    // The `action` of each page.
    static constexpr QLatin1StringView HTML_MOBILE_TERMS{"mobile_terms"};
    static constexpr QLatin1StringView HTML_FUTURE_SCHEDULES{"futureSchedule"};
    static constexpr QLatin1StringView HTML_CERTIFICATION{"certification"};
    static constexpr QLatin1StringView HTML_PAYROLL{"payroll"};
    static constexpr QLatin1StringView HTML_PROFILE{"profile"};
    static constexpr QLatin1StringView HTML_NOTIFICATIONS{"notifications"};
    static constexpr QLatin1StringView HTML_TRAINING{"training"};
    static constexpr QLatin1StringView HTML_FORMS{"forms"};
    static constexpr QLatin1StringView HTML_CONTACTS{"contacts"};
    static constexpr QLatin1StringView HTML_EXTERNAL{"external"};
    static constexpr QLatin1StringView HTML_WORKORDERS{"work_order_online"};
    static constexpr QLatin1StringView HTML_DOWNLOADS{"downloads"};

    // Below FileUtil::getFileLocationBase().
    static constexpr QLatin1StringView LOCAL_FOLDER{"dravlin/"};
    static constexpr QLatin1StringView PLANOGRAMS_LOCAL_FOLDER{"dravlin/planograms/"};
    static constexpr QLatin1StringView DOCS_LOCAL_FOLDER{"dravlin/docs/"};
    static constexpr QLatin1StringView TRAINING_DOCS_LOCAL_FOLDER{"dravlin/training/"};
    static constexpr QLatin1StringView LOGS_FOLDER{"dravlin/logs/"};
};
