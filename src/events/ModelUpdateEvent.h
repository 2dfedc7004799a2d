#pragma once

#include "framework/EventType.h"
#include "vos/Forward.h"
#include "vos/SendLog.h"

#include <QStringList>

#include <optional>
#include <variant>

/// In bytes.
struct DocumentDownloadProgress {
    qint64 loaded;
    qint64 total; ///< -1 while it is not known.
    DocPtr doc;
};

struct DetailsLoadEnd {
    SchedulePtr schedule;
    QString error; ///< Empty when the visit is now available offline.
};

/// A model tells its listeners that it has changed. A failure carries its text, which may be empty.
struct ModelUpdateEvent {
    /// None while a list is loading, and after a failure.
    using Schedules = std::optional<ScheduleList>;
    /// A failed fetch of precall or components data is announced as a change that carries the failure's text.
    using ScheduleOrError = std::variant<SchedulePtr, QString>;
    using UploadedPart = std::variant<PlanogramPtr, FormPtr>;

    static constexpr EventType<bool> ONLINE_STATUS_CHANGE{"onlineStatusChange"};
    static constexpr EventType<> LOCATION_CHANGE{"locationChange"};
    /// True when location access is on.
    static constexpr EventType<bool> LOCATION_STATUS_CHANGE{"locationStatusChange"};

    // Both carry the names of the intervals that have tripped. A tick comes every second, an update only with names.
    static constexpr EventType<QStringList> TIMER_TICK{"timerTick"};
    static constexpr EventType<QStringList> TIMER_UPDATE{"timerUpdate"};

    /// A send of that step has begun, or its verdict has landed, in the log of a visit or of the rep.
    static constexpr EventType<SendStep> SEND_CHANGE{"sendChange"};

    static constexpr EventType<UserPtr> SELECTED_USER_CHANGE{"selectedUserChange"};
    static constexpr EventType<bool> SELECTED_USER_LOADING_CHANGE{"selectedUserLoadingChange"};
    static constexpr EventType<QString> LOGIN_COMPLETE{"loginComplete"};
    static constexpr EventType<QString> LOGIN_FAILED{"loginFailed"};
    static constexpr EventType<bool> UPDATE_MOBILE_TERMS_AND_CONDITIONS_COMPLETE{
        "updateMobileTermsAndConditionsComplete"};
    static constexpr EventType<QString> UPDATE_MOBILE_TERMS_AND_CONDITIONS_FAILED{
        "updateMobileTermsAndConditionsFailed"};

    static constexpr EventType<Schedules> SCHEDULE_LIST_CHANGE{"scheduleListChange"};
    static constexpr EventType<bool> SCHEDULE_LIST_LOADING_CHANGE{"scheduleListLoadingChange"};
    static constexpr EventType<Schedules> SCHEDULE_LIST_LOADING_COMPLETE{"scheduleListLoadingComplete"};
    static constexpr EventType<QString> SCHEDULE_LIST_LOADING_FAILED{"scheduleListLoadingFailed"};
    static constexpr EventType<Schedules> LOCAL_SCHEDULE_LIST_CHANGE{"localScheduleListChange"};
    static constexpr EventType<bool> LOCAL_SCHEDULE_LIST_LOADING_CHANGE{"localScheduleListLoadingChange"};
    static constexpr EventType<Schedules> LOCAL_SCHEDULE_LIST_LOADING_COMPLETE{"localScheduleListLoadingComplete"};
    static constexpr EventType<QString> LOCAL_SCHEDULE_LIST_LOADING_FAILED{"localScheduleListLoadingFailed"};
    static constexpr EventType<Schedules> QUEUE_SCHEDULE_LIST_CHANGE{"queueScheduleListChange"};
    static constexpr EventType<bool> QUEUE_SCHEDULE_LIST_LOADING_CHANGE{"queueScheduleListLoadingChange"};

    static constexpr EventType<ScheduleOrError> SELECTED_SCHEDULE_CHANGE{"selectedScheduleChange"};
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_SCHEDULE_CHANGE{"selectedScheduleScheduleChange"};
    static constexpr EventType<bool> SELECTED_SCHEDULE_LOADING_CHANGE{"selectedScheduleLoadingChange"};
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_LOADING_COMPLETE{"selectedScheduleLoadingComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_LOADING_FAILED{"selectedScheduleLoadingFailed"};
    /// Ends every load of a visit's details, whether or not that visit is still selected.
    static constexpr EventType<DetailsLoadEnd> SCHEDULE_DETAILS_LOAD_END{"scheduleDetailsLoadEnd"};
    // The portal's verdict on a confirmed or moved date: taken, or refused with its text. When no reply came, the
    // list that is fetched after every send shows whether the portal acted, and the visit's `sends` say so.
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_SET_RESCHEDULE_COMPLETE{
        "selectedScheduleSetRescheduleComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_SET_RESCHEDULE_FAILED{"selectedScheduleSetRescheduleFailed"};
    // The dates, reasons and terms on offer; a failure is the portal's refusal with its text, or no reply.
    static constexpr EventType<RescheduleDataPtr> SELECTED_SCHEDULE_RESCHEDULE_COMPLETE{
        "selectedScheduleRescheduleComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_RESCHEDULE_FAILED{"selectedScheduleRescheduleFailed"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_RESCHEDULE_UNANSWERED{"selectedScheduleRescheduleUnanswered"};
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_PAYROLL_UPLOAD_COMPLETE{
        "selectedSchedulePayrollUploadComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_PAYROLL_UPLOAD_FAILED{"selectedSchedulePayrollUploadFailed"};
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_CONFIRM_COMPONENTS_COMPLETE{
        "selectedScheduleConfirmComponentsComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_CONFIRM_COMPONENTS_FAILED{
        "selectedScheduleConfirmComponentsFailed"};
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_CONFIRM_PRECALL_COMPLETE{
        "selectedScheduleConfirmPrecallComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_CONFIRM_PRECALL_FAILED{
        "selectedScheduleConfirmPrecallFailed"};
    static constexpr EventType<SchedulePtr> SELECTED_SCHEDULE_CONFIRM_IVR_COMPLETE{
        "selectedScheduleConfirmIvrComplete"};
    static constexpr EventType<QString> SELECTED_SCHEDULE_CONFIRM_IVR_FAILED{"selectedScheduleConfirmIvrFailed"};

    static constexpr EventType<bool> SELECTED_DOCUMENT_LOADING_CHANGE{"selectedDocumentLoadingChange"};
    static constexpr EventType<DocPtr> SELECTED_DOCUMENT_CHANGE{"selectedDocumentChange"};
    static constexpr EventType<DocPtr> SELECTED_DOCUMENT_DOWNLOAD_CHANGE{"selectedDocumentDownloadChange"};
    static constexpr EventType<DocumentDownloadProgress> SELECTED_DOCUMENT_DOWNLOAD_PROGRESS_CHANGE{
        "selectedDocumentDownloadProgressChange"};
    static constexpr EventType<DocPtr> SELECTED_DOCUMENT_DOWNLOAD_COMPLETE{"selectedDocumentDownloadComplete"};
    static constexpr EventType<DocPtr> SELECTED_DOCUMENT_DOWNLOAD_ERROR{"selectedDocumentDownloadError"};

    static constexpr EventType<PlanogramPtr> SELECTED_PLANOGRAM_CHANGE{"selectedPlanogramChange"};
    static constexpr EventType<bool> SELECTED_PLANOGRAM_LOADING_CHANGE{"selectedPlanogramLoadingChange"};
    static constexpr EventType<bool> SELECTED_PLANOGRAM_QUESTIONS_STATUS_CHANGE{
        "selectedPlanogramQuestionsStatusChange"};
    /// The share of the current photo that has been sent, from 0 to 1.
    static constexpr EventType<double> SELECTED_PLANOGRAM_UPLOAD_IMAGE_PROGRESS{"selectedPlanogramUploadImageProgress"};
    static constexpr EventType<UploadedPart> SELECTED_PLANOGRAM_UPLOAD_PART_COMPLETE{
        "selectedPlanogramUploadPartComplete"};
    static constexpr EventType<QString> SELECTED_PLANOGRAM_UPLOAD_PART_FAILED{"selectedPlanogramUploadPartFailed"};
    /// The portal has accepted a part or a step, and the device could not record that. Comes before its completion.
    static constexpr EventType<> UPLOAD_MARK_NOT_STORED{"uploadMarkNotStored"};
    /// No reply came to a part of the upload, so the portal may have it. Comes before its failure.
    static constexpr EventType<> UPLOAD_PART_UNANSWERED{"uploadPartUnanswered"};

    static constexpr EventType<QuestionPtr> CURRENT_QUESTION_CHANGE{"currentQuestionChange"};
    static constexpr EventType<AnswerPtr> CURRENT_QUESTION_ANSWER_CHANGE{"currentQuestionAnswerChange"};

    static constexpr EventType<FormPtr> SELECTED_FORM_CHANGE{"selectedFormChange"};
    static constexpr EventType<FormItemPtr> SELECTED_FORM_ITEM_CHANGE{"selectedFormItemChange"};
    static constexpr EventType<bool> SELECTED_FORM_LOADING_CHANGE{"selectedFormLoadingChange"};
    static constexpr EventType<FormPtr> SELECTED_FORM_QUESTIONS_STATUS_CHANGE{"selectedFormQuestionsStatusChange"};
};
