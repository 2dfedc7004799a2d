#pragma once

#include "framework/EventType.h"
#include "services/remote/PortalTransport.h"
#include "services/remote/ReplyRules.h"
#include "services/remote/RequestLog.h"
#include "vos/Forward.h"

#include <QDateTime>
#include <QPointer>

class EventBus;
class ServiceConfigUtil;
struct AppSettings;
struct RequestSubject;
struct RescheduleSelections;

/// The device and the app that an error report comes from.
struct ReportOrigin {
    QString deviceType;
    QString appName;
    QString osVersion;
    QString appVersion;
    QString runtimeVersion;
};

/// The app's only client of the portal. An operation returns at once, and later raises exactly one
/// ServiceResponseEvent. Success or failure, its `extra` holds the visit and whatever else it was sent for.
class DravlinService {
public:
    static constexpr QLatin1StringView TRACKING_VIEW{"DravlinService"};
    static constexpr std::chrono::milliseconds TIMEOUT = PortalTransport::TIMEOUT;

    DravlinService(EventBus& bus, Clock& clock, const AppSettings& settings, const ServiceConfigUtil& config,
                   const FileUtil& files);

    void login(const QString& email, const QString& password);
    void updateMobileTerms(const UserVO& user, bool accepted);
    void getCurrentAppVersion(const UserVO& user);

    // A position that is not known yet is not a number.
    /// `number` comes back with the result.
    void getSchedules(const UserVO& user, double latitude, double longitude, quint64 number = 0);
    void getLocalSchedules(const UserVO& user, double latitude, double longitude);

    void getScheduleDetails(const SchedulePtr& schedule, const UserVO& user);
    void getRescheduleData(const SchedulePtr& schedule, const UserVO& user);
    void setReschedule(const RescheduleSelections& selections, const SchedulePtr& schedule, const UserVO& user);
    void getDocumentInfo(const DocPtr& doc);

    void getConfirmPrecallData(const SchedulePtr& schedule, const UserVO& user);
    void confirmPrecall(const QString& name, const QString& position, const QString& notes, const SchedulePtr& schedule,
                        const UserVO& user);
    void getConfirmComponentsData(const SchedulePtr& schedule, const UserVO& user);
    void confirmComponents(const SchedulePtr& schedule, const UserVO& user);
    void confirmIvr(int teamSize, double latitude, double longitude, const QString& callerId,
                    const SchedulePtr& schedule, const UserVO& user);

    // The rep's work. Each attempt also goes into the visit's request log. Without a form, nothing happens at all.
    void submitOrderForm(const FormPtr& form, const UserVO& user);
    void submitOutOfStockForm(const FormPtr& form, const UserVO& user);
    void submitReturnsForm(const FormPtr& form, const UserVO& user);
    void submitInventoryForm(const FormPtr& form, const UserVO& user);
    void submitUpcForm(const FormPtr& form, const UserVO& user);
    void submitMupcForm(const FormPtr& form, const UserVO& user);
    void submitScanForm(const FormPtr& form, const UserVO& user, const QStringList& scans,
                        const QList<QDateTime>& scanTimes);
    void submitQuestionsWorkorder(const PlanogramPtr& planogram, const UserVO& user, double latitude, double longitude);
    void submitPayroll(const SchedulePtr& schedule, const UserVO& user);
    void uploadImage(const QString& path, const SchedulePtr& schedule, const UserVO& user,
                     const PlanogramPtr& planogram);

    /// Uploads the archive of an error report.
    void setError(const QString& path, const UserVO& user, const ReportOrigin& origin);

    /// For when what they were sent for is gone: the requests in flight end without a result, so whoever waits for
    /// one has to stop waiting. An error report belongs to no visit, and goes on.
    void dropPendingResults();

    /// Calls `then` once nothing that changes what the portal holds is on its way (the terms, a visit's step or
    /// reschedule, a form, questions, a photo, a payroll): at once if none is, or else after the result of the last has
    /// been raised, or when they are dropped. Not if `context` is gone.
    void whenWorkSent(const QObject* context, std::function<void()> then);

    /// Appends to the visit's request log. A log that cannot be written must not hold up the work, so it is only
    /// traced.
    void writeToFile(const RequestObject& request, const ScheduleVO& schedule) const;

private:
    template <class Result, class Rule>
    void _send(RequestObject request, EventType<Result> type, Rule rule, const RequestSubject& subject,
               bool isWork = false, ReplyRules::Shape shape = ReplyRules::Shape::Records);
    template <class Result, class Rule>
    void _submit(const RequestObject& request, EventType<Result> type, Rule rule, const RequestSubject& subject);
    template <class Result, class Rule>
    ReplyHandler _judge(const RequestObject& request, EventType<Result> type, Rule rule, const RequestSubject& subject,
                        ReplyRules::Shape shape = ReplyRules::Shape::Records);

    /// Counts a request of the rep's work as on its way until its handler has run.
    ReplyHandler _countedAsWork(ReplyHandler handler);
    void _onWork_sentHandler();

    void _submitCountForm(const QString& action, const FormPtr& form, const UserVO& user);
    void _trackError(RequestObject request, const QString& text);

    EventBus& _bus;
    QString _appVersion;
    RequestLog _log;
    PortalTransport _transport;
    PortalTransport _reportTransport;
    int _workOnItsWay = 0;
    QList<std::pair<QPointer<const QObject>, std::function<void()>>> _afterWork;
};
