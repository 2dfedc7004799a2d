#pragma once

#include "events/ServiceResponseEvent.h"

/// Decides what a reply means. The portal says "done" in half a dozen ways, so each kind of request has its rule.
class ReplyRules {
public:
    using Done = ServiceResponseEvent::Done;
    using Text = ServiceResponseEvent::Text;
    using FormSent = ServiceResponseEvent::FormSent;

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
