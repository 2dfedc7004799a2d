/*
 * Turns what the app asks of the portal into requests, and their outcomes into events on the bus.
 * The public methods build the fields and choose a result event and a rule; _send tracks and posts
 * them, while _submit first checks that the visit still exists and afterwards logs the request.
 * The handler made by _judge applies the rule to the reply and dispatches the event, so callers
 * get no return value. Requests that count as work raise _workOnItsWay, and callbacks given to
 * whenWorkSent wait until it is back at zero. The two file uploads go to a transport directly
 * instead of through _send.
 */
#include "services/remote/DravlinService.h"

#include "events/TrackingEvent.h"
#include "services/remote/ReplyRules.h"
#include "services/remote/RequestBuilder.h"
#include "utils/PhotoFileName.h"
#include "utils/ServiceConfigUtil.h"
#include "vos/DocVO.h"
#include "vos/FormVO.h"
#include "vos/PlanogramVO.h"
#include "vos/RescheduleSelections.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/UserVO.h"

namespace {

using Config = ServiceConfigUtil;
using Response = ServiceResponseEvent;

// The planogram refers to its visit weakly, so the schedule is null once the visit is gone.
// _submit relies on that null to refuse the work.
RequestSubject subjectOf(const PlanogramPtr& planogram, const FormPtr& form = nullptr) {
    return {.schedule = planogram ? planogram->schedule.lock() : nullptr, .planogram = planogram, .form = form};
}

// The form must not be null, which the callers check first. If its planogram is gone, both the
// planogram and the schedule come out null.
RequestSubject subjectOf(const FormPtr& form) {
    return subjectOf(form->planogram.lock(), form);
}

// The bus is captured by reference and has to outlive the upload, while the event type is copied.
ProgressHandler raiseAs(EventType<UploadProgress> type, EventBus& bus) {
    return [type, &bus](qint64 sent, qint64 total) { bus.dispatch(type, {sent, total}); };
}

} // namespace

// Both transports go to the same endpoint. They are kept apart so that closing the requests of the
// first leaves an error report on the second alone.
DravlinService::DravlinService(EventBus& bus, Clock& clock, const AppSettings& settings,
                               const ServiceConfigUtil& config, const FileUtil& files)
    : _bus(bus),
      _appVersion(settings.version),
      _log(clock, files),
      _transport(clock, config.REMOTE_ENDPOINT),
      _reportTransport(clock, config.REMOTE_ENDPOINT) {}

/// The handler that turns a request's reply or failure into its one result.
template <class Result, class Rule>
ReplyHandler DravlinService::_judge(const RequestObject& request, EventType<Result> type, Rule rule,
                                    const RequestSubject& subject, ReplyRules::Shape shape) {
    // Everything is captured by value, since the reply comes after the caller's arguments are
    // gone. The subject's pointers also keep the visit alive until then.
    return [this, request, type, rule, subject, shape](const PortalReply& reply) {
        if (reply.failure)
            _trackError(request, *reply.failure);
        // A failed reply is judged as well, so the event goes out on failure too and a listener is
        // not left waiting. The subject in extra tells it which visit, form or file the result is
        // about.
        Result result = ReplyRules::judge<Result>(reply, rule, shape);
        result.extra = subject;
        _bus.dispatch(type, std::move(result));
    };
}

template <class Result, class Rule>
void DravlinService::_send(RequestObject request, EventType<Result> type, Rule rule, const RequestSubject& subject,
                           bool isWork, ReplyRules::Shape shape) {
    // Tracking takes the password out of the request, so the body is copied first.
    RequestObject body = request;
    // Only the posted copy gets the version; the request that is tracked, and the one that _submit
    // logs, go without it.
    body.set("app_version", _appVersion);
    TrackingEvent::step("serviceRequest", &request).raise(_bus);
    // Has to follow the tracking step: the handler keeps a copy of the request for error tracking,
    // and by now the password is out of it.
    ReplyHandler onReply = _judge(request, type, rule, subject, shape);
    _transport.post(body, isWork ? _countedAsWork(std::move(onReply)) : std::move(onReply));
}

/// Sends a part of a visit's work, and logs it.
template <class Result, class Rule>
void DravlinService::_submit(const RequestObject& request, EventType<Result> type, Rule rule,
                             const RequestSubject& subject) {
    // The refusal is handed to the same kind of handler as a reply, so the caller sees an ordinary
    // failed result of this type. Such work is neither counted nor logged.
    if (!subject.schedule) {
        _transport.refuse("This work no longer belongs to a visit. Please open the visit again.",
                          _judge(request, type, rule, subject));
        return;
    }
    // The log entry follows at once and does not wait for the reply, so it records what was
    // submitted and not what the portal accepted.
    _send(request, type, rule, subject, true);
    writeToFile(request, *subject.schedule);
}

// Counts the request as soon as its handler is wrapped, so each wrapped handler must either run
// once or be dropped through dropPendingResults; otherwise the count never returns to zero and the
// waiting callbacks stay queued.
ReplyHandler DravlinService::_countedAsWork(ReplyHandler handler) {
    ++_workOnItsWay;
    return [this, handler = std::move(handler)](const PortalReply& reply) {
        // The handler runs before the count goes down. If a listener answers the result by sending
        // more work, the count goes 1, 2, 1 instead of touching 0, and the callbacks wait for the
        // new work too.
        handler(reply);
        if (--_workOnItsWay == 0)
            _onWork_sentHandler();
    };
}

void DravlinService::_onWork_sentHandler() {
    // The list is emptied before the callbacks run, so one that calls whenWorkSent again adds to a
    // fresh list and not to the one being walked. Entries whose context is null are skipped.
    for (const auto& [context, then] : std::exchange(_afterWork, {}))
        if (context)
            then();
}

// With nothing on its way, the callback runs before this returns, so the caller must be ready for
// that. Otherwise it runs once, after the result of the last counted request has been dispatched.
void DravlinService::whenWorkSent(const QObject* context, std::function<void()> then) {
    if (_workOnItsWay == 0)
        then();
    else
        _afterWork.append({context, std::move(then)});
}

// A log that cannot be written is only tracked as an error; the request itself goes on.
void DravlinService::writeToFile(const RequestObject& request, const ScheduleVO& schedule) const {
    if (!_log.append(request, schedule))
        TrackingEvent{TrackingEvent::ERROR, TRACKING_VIEW, "writeToFile", {}, "The request log could not be written."}
            .raise(_bus);
}

// The request is taken by value because the event gets a pointer to it and may change its fields.
void DravlinService::_trackError(RequestObject request, const QString& text) {
    TrackingEvent{TrackingEvent::ERROR, TRACKING_VIEW, request.value("action"), &request, text}.raise(_bus);
}

// The count is reset by hand, since the closed requests will not lower it. That comes before the
// waiting callbacks are released, so that a whenWorkSent call from one of them sees no work and
// runs at once. The callbacks therefore cannot take their call as proof that the work arrived.
void DravlinService::dropPendingResults() {
    _transport.closeAll();
    _workOnItsWay = 0;
    _onWork_sentHandler();
}

void DravlinService::login(const QString& email, const QString& password) {
    _send(RequestBuilder(Config::ACTION_LOGIN).with("user_email", email).with("user_pass", password),
          Response::LOGIN_RESULT, ReplyRules::user, {});
}

void DravlinService::updateMobileTerms(const UserVO& user, bool accepted) {
    RequestBuilder request(Config::ACTION_UPDATE_MOBILE_TERMS_AND_CONDITIONS);
    request.repAndProvider(user).with("user_email", user.email).flag("mobile_terms_accepted", accepted);
    // Counted as work, so whenWorkSent waits for it, but sent without _submit, which would refuse
    // it for having no visit.
    _send(request, Response::UPDATE_MOBILE_TERMS_RESULT, ReplyRules::termsUpdated, {}, true);
}

void DravlinService::getCurrentAppVersion(const UserVO& user) {
    RequestBuilder request(Config::ACTION_GET_APP_VERSION);
    request.with("user_email", user.email);
    request.with("rep_control_id", user.repControlId).with("provider_id_no", user.providerId);
    _send(request, Response::CURRENT_APP_VERSION_RESULT, ReplyRules::text, {});
}

// The number is not sent to the portal. It comes back in the result's extra, so with requests 1
// and 2 both on their way a listener can tell whose list has arrived.
void DravlinService::getSchedules(const UserVO& user, double latitude, double longitude, quint64 number) {
    _send(RequestBuilder(Config::ACTION_LIST_OF_SCHEDULES).repAndProvider(user).position(latitude, longitude),
          Response::SCHEDULE_LIST_RESULT, ReplyRules::schedules, {.number = number});
}

void DravlinService::getLocalSchedules(const UserVO& user, double latitude, double longitude) {
    _send(RequestBuilder(Config::ACTION_LIST_OF_LOCAL_SCHEDULES).repAndProvider(user).position(latitude, longitude),
          Response::LOCAL_SCHEDULE_LIST_RESULT, ReplyRules::schedules, {});
}

void DravlinService::getScheduleDetails(const SchedulePtr& schedule, const UserVO& user) {
    // A rule is given the reply alone, so the schedule is bound into it here. The lambda holds its
    // own pointer, which stays valid until the reply.
    const auto rule = [schedule](const QString& reply) { return ReplyRules::details(reply, schedule); };
    _send(RequestBuilder(Config::ACTION_SCHEDULES_DETAILS).visit(*schedule).rep(user),
          Response::SCHEDULE_DETAILS_RESULT, rule, {schedule}, false, ReplyRules::Shape::Document);
}

// The store_no field is set after visit(), so that the id replaces the number put there.
void DravlinService::getRescheduleData(const SchedulePtr& schedule, const UserVO& user) {
    RequestBuilder request(Config::ACTION_GET_RESCHEDULE_VALUES);
    // This action alone takes the store's id in place of its number.
    request.visit(*schedule).with("store_no", schedule->storeId).rep(user);
    _send(request, Response::GET_RESCHEDULE_DATA_RESULT, ReplyRules::rescheduleData, {schedule}, false,
          ReplyRules::Shape::Document);
}

void DravlinService::setReschedule(const RescheduleSelections& selections, const SchedulePtr& schedule,
                                   const UserVO& user) {
    RequestBuilder request(Config::ACTION_SET_RESCHEDULE);
    request.visit(*schedule).repAndProvider(user);
    request.with("origdate", schedule->currentScheduleString).with("data_action", selections.rescheduleType);
    // Any other type sends just the original date and the action, without a new date, reason or
    // comment.
    if (selections.rescheduleType == "reschedule") {
        // A selection that was not made sends the data of a default LabelValueVO, since reading an
        // empty optional would be undefined.
        request.with("newcalendar_id_no", selections.selectedDate.value_or(LabelValueVO()).data);
        request.with("resched_reason_control_id", selections.selectedReason.value_or(LabelValueVO()).data);
        request.with("resched_comment", selections.comment);
    }
    _send(request, Response::SET_RESCHEDULE_RESULT, ReplyRules::rescheduled, {schedule}, true);
}

void DravlinService::getDocumentInfo(const DocPtr& doc) {
    RequestBuilder request(Config::ACTION_READ_DOC);
    request.with("train_control_id", doc->trainControlId).with("train_filename", doc->trainFilename);
    // The text rule knows nothing of the document, so it travels in the subject for the listener
    // to match the answer to it.
    _send(request, Response::DOCUMENT_INFO_RESULT, ReplyRules::text, {.doc = doc});
}

void DravlinService::getConfirmPrecallData(const SchedulePtr& schedule, const UserVO& user) {
    RequestBuilder request(Config::ACTION_GET_CONFIRM_PRECALL_DATA);
    // The call to without() has to come last, as it takes out a field that the earlier calls put
    // in.
    request.storeProject(*schedule).rep(user).without("user_control_id");
    _send(request, Response::GET_CONFIRM_PRECALL_RESULT, ReplyRules::precallData, {schedule});
}

void DravlinService::confirmPrecall(const QString& name, const QString& position, const QString& notes,
                                    const SchedulePtr& schedule, const UserVO& user) {
    RequestBuilder request(Config::ACTION_CONFIRM_PRECALL);
    request.storeProject(*schedule).user(user);
    request.with("precall_name", name).with("precall_position", position).with("precall_notes", notes);
    // The confirmation is counted as work but does not pass through _submit, so it is not written
    // to the request log. The schedule is dereferenced above and must not be null.
    _send(request, Response::CONFIRM_PRECALL_RESULT, ReplyRules::done, {schedule}, true);
}

void DravlinService::getConfirmComponentsData(const SchedulePtr& schedule, const UserVO& user) {
    RequestBuilder request(Config::ACTION_GET_CONFIRM_COMPONENTS_DATA);
    request.shipment(*schedule).rep(user).without("user_control_id");
    _send(request, Response::GET_CONFIRM_COMPONENTS_RESULT, ReplyRules::componentsData, {schedule});
}

void DravlinService::confirmComponents(const SchedulePtr& schedule, const UserVO& user) {
    _send(RequestBuilder(Config::ACTION_CONFIRM_COMPONENTS).shipment(*schedule).user(user),
          Response::CONFIRM_COMPONENTS_RESULT, ReplyRules::done, {schedule}, true);
}

void DravlinService::confirmIvr(int teamSize, double latitude, double longitude, const QString& callerId,
                                const SchedulePtr& schedule, const UserVO& user) {
    RequestBuilder request(Config::ACTION_CONFIRM_IVR);
    request.visit(*schedule).repAndProvider(user).position(latitude, longitude);
    request.with("total_team", teamSize).with("caller_id", callerId);
    // Judged by the same rule as payroll, while the precall and component confirmations use done.
    _send(request, Response::CONFIRM_IVR_RESULT, ReplyRules::doneIfZero, {schedule}, true);
}

void DravlinService::submitOrderForm(const FormPtr& form, const UserVO& user) {
    _submitCountForm(Config::ACTION_SUBMIT_FORM_ORDER, form, user);
}

void DravlinService::submitOutOfStockForm(const FormPtr& form, const UserVO& user) {
    _submitCountForm(Config::ACTION_SUBMIT_FORM_OUT_OF_STOCK, form, user);
}

void DravlinService::submitReturnsForm(const FormPtr& form, const UserVO& user) {
    _submitCountForm(Config::ACTION_SUBMIT_FORM_RETURNS, form, user);
}

// The order, out-of-stock and returns forms differ only in their action. A null form is ignored
// without a result event, so a caller must not wait for one.
void DravlinService::_submitCountForm(const QString& action, const FormPtr& form, const UserVO& user) {
    if (form)
        _submit(form->toSendData(RequestBuilder(action).user(user)), Response::SELECTED_FORM_RESULT,
                ReplyRules::formSent, subjectOf(form));
}

// Shares its event and rule with the count forms, but the form lays out its fields through a
// method of its own.
void DravlinService::submitInventoryForm(const FormPtr& form, const UserVO& user) {
    if (form)
        _submit(form->toInventorySendData(RequestBuilder(Config::ACTION_SUBMIT_FORM_INVENTORY).user(user)),
                Response::SELECTED_FORM_RESULT, ReplyRules::formSent, subjectOf(form));
}

void DravlinService::submitUpcForm(const FormPtr& form, const UserVO& user) {
    if (form)
        _submit(form->toUpcSendData(RequestBuilder(Config::ACTION_SUBMIT_UPC_DATA).rep(user)),
                Response::SELECTED_FORM_RESULT, ReplyRules::auditSent, subjectOf(form));
}

// Uses the same action and rule as submitUpcForm; only the fields that the form produces differ.
// Both raise the event shared by the form submissions, so a listener has to look at the form in
// extra to know which was sent.
void DravlinService::submitMupcForm(const FormPtr& form, const UserVO& user) {
    if (form)
        _submit(form->toMupcSendData(RequestBuilder(Config::ACTION_SUBMIT_UPC_DATA).rep(user)),
                Response::SELECTED_FORM_RESULT, ReplyRules::auditSent, subjectOf(form));
}

// The scans and their times come from the caller, and are merged with the form's own data when the
// request is built.
void DravlinService::submitScanForm(const FormPtr& form, const UserVO& user, const QStringList& scans,
                                    const QList<QDateTime>& scanTimes) {
    if (form)
        _submit(form->toScanSendData(RequestBuilder(Config::ACTION_SUBMIT_FORM_SCANS).user(user), scans, scanTimes),
                Response::SELECTED_FORM_RESULT, ReplyRules::formSent, subjectOf(form));
}

// Unlike the form methods, this dereferences its argument unchecked, so the planogram must not be
// null. A planogram whose visit is gone is still refused in _submit.
void DravlinService::submitQuestionsWorkorder(const PlanogramPtr& planogram, const UserVO& user, double latitude,
                                              double longitude) {
    RequestBuilder request(Config::ACTION_SUBMIT_QUESTIONS_WORKORDER);
    request.repAndProvider(user).position(latitude, longitude);
    _submit(planogram->toQuestionsSendData(request), Response::QUESTIONS_WORKORDER_RESULT,
            ReplyRules::workorderConfirmation, subjectOf(planogram));
}

// The schedule is read before _submit can test it, so it must not be null here.
void DravlinService::submitPayroll(const SchedulePtr& schedule, const UserVO& user) {
    RequestBuilder request(Config::ACTION_CONFIRM_PAYROLL);
    request.visit(*schedule).user(user).with("payroll_entry_by", user.repControlId);
    request.with("payroll_date", schedule->payrollSubmitDate).with("payroll_entry_comment", schedule->payrollComments);
    request.with("skip_payroll", schedule->payrollSkipped ? "true" : "false");
    // A visit whose details are not loaded still sends its payroll, but without the minutes of the
    // team.
    if (schedule->details)
        request.teamMinutes(schedule->details->teamMembers);
    _submit(request, Response::SUBMIT_PAYROLL_RESULT, ReplyRules::doneIfZero, {schedule});
}

void DravlinService::uploadImage(const QString& path, const SchedulePtr& schedule, const UserVO& user,
                                 const PlanogramPtr& planogram) {
    // The position, the purpose and the question are read from the photo's file name, so the
    // request describes the photo as it was named and not the device's place at upload time.
    // Renaming a file changes what is sent.
    const PhotoFileName photo = PhotoFileName::parse(path);
    RequestBuilder request(Config::ACTION_UPLOAD_IMAGE);
    request.visit(*schedule).with("plano_id_no", planogram->planoId).rep(user);
    request.with("fileCount", 1).position(photo.latitude, photo.longitude);
    request.flag("signature", photo.signature).flag("scanForm", photo.scanForm).flag("confirmForm", photo.confirmForm);
    // Without a question the field is left out altogether, so the marker value never reaches the
    // portal.
    if (photo.questionId != PhotoFileName::NO_QUESTION)
        request.with("question_id_no", photo.questionId);

    RequestObject fields = request;
    // Tracking comes first because it may change the fields; the upload, its handler and the log
    // then all work from the same result.
    TrackingEvent::step("uploadImage", &fields).raise(_bus);
    // As this does not go through _send, the handler is wrapped here by hand to count the photo as
    // work. The path in the subject tells a listener which of several photos a result belongs to.
    _transport.upload(fields, path, raiseAs(Response::UPLOAD_IMAGE_PROGRESS_RESULT, _bus),
                      _countedAsWork(_judge(fields, Response::UPLOAD_IMAGE_RESULT, ReplyRules::confirmation,
                                            {.schedule = schedule, .planogram = planogram, .filePath = path})));
    writeToFile(fields, *schedule);
}

void DravlinService::setError(const QString& path, const UserVO& user, const ReportOrigin& origin) {
    RequestBuilder request(Config::ACTION_SET_ERROR);
    request.rep(user).with("email_address", user.email);
    // The device and versions come from the report's origin and not from this service's own
    // settings, so a report can describe a different version from the one that sends it.
    request.with("device_type", origin.deviceType).with("os_version", origin.osVersion);
    request.with("app_name", origin.appName).with("app_version", origin.appVersion);
    request.with("framework_version", origin.runtimeVersion);

    RequestObject fields = request;
    TrackingEvent::step("sendError", &fields).raise(_bus);
    // Unlike elsewhere, it is the portal's refusal that is traced: being offline is no error worth reporting.
    const auto onReply = [this, fields, path](const PortalReply& reply) {
        // The verdict has data only if the rule found an id in the reply. The event goes out
        // either way, with the path of the report it concerns.
        const Response::Text verdict = ReplyRules::judge<Response::Text>(reply, ReplyRules::errorId);
        _bus.dispatch(Response::ERROR_IMAGE_RESULT, {.data = verdict.data, .extra = {.filePath = path}});
        if (!reply.failure && !verdict.data)
            _trackError(fields, verdict.errorText());
    };
    // Reports are not counted as work, so whenWorkSent does not wait for them.
    _reportTransport.upload(fields, path, raiseAs(Response::ERROR_IMAGE_PROGRESS_RESULT, _bus), onReply);
}
