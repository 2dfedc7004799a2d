#pragma once

#include "events/ServiceResponseEvent.h"
#include "services/remote/PortalReply.h"

/// Decides what a reply means. The portal says "done" in half a dozen ways, so each kind of request has its rule.
/// A rule reads only text that `portalsWords` has let through.
class ReplyRules {
public:
    using Done = ServiceResponseEvent::Done;
    using Text = ServiceResponseEvent::Text;
    using FormSent = ServiceResponseEvent::FormSent;

    /// What the portal answers with: records, or for the details and the reschedule values an XML document.
    enum class Shape { Records, Document };

    /// The reply as text, in the charset that it declares (UTF-8 if none), when it could be the portal's. It cannot be
    /// when it starts with a byte-order mark, is not text in that charset, or is a page: markup where records are due,
    /// or HTML where a document is. A network that answers in the portal's place, such as a store's Wi-Fi sign-in,
    /// gives such a reply, and its fields are never read.
    static std::optional<QString> portalsWords(const PortalReply& reply, Shape shape = Shape::Records);

    /// What a request's end means by `rule`: a failure where no reply came, and where it could not be the portal's.
    /// Only a failure whose reply was lost leaves it unknown whether the portal acted.
    template <class Result, class Rule>
    static Result judge(const PortalReply& reply, const Rule& rule, Shape shape = Shape::Records) {
        if (reply.failure)
            return {.errorMessage = reply.failure, .answered = !reply.replyLost, .transportFailed = true};
        const std::optional<QString> words = portalsWords(reply, shape);
        return words ? Result(rule(*words))
                     : Result{.errorMessage = QString(UNREADABLE_REPLY), .transportFailed = true};
    }

    // These fail on a reply that holds "error=" anywhere.
    static ServiceResult<UserPtr> user(const QString& reply);
    static ServiceResponseEvent::Schedules schedules(const QString& reply);
    static ServiceResult<ScheduleDetailsPtr> details(const QString& reply, const SchedulePtr& schedule);
    static ServiceResult<RescheduleDataPtr> rescheduleData(const QString& reply);
    static ServiceResult<ComponentsDataPtr> componentsData(const QString& reply);
    static ServiceResult<PrecallDataPtr> precallData(const QString& reply);
    static Text text(const QString& reply);
    static Done done(const QString& reply);
    static Done doneIfZero(const QString& reply);
    static FormSent formSent(const QString& reply);
    static Text workorderConfirmation(const QString& reply);

    // These succeed on "error=0~", followed by the text that they give as data.
    static FormSent auditSent(const QString& reply);
    static Text confirmation(const QString& reply);
    static Text errorId(const QString& reply);

    static Done termsUpdated(const QString& reply);
    static Text rescheduled(const QString& reply);
};
