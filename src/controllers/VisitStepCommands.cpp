/*
 * Sends the steps of a visit that need more than the visit and the rep, and passes the results of
 * all its steps to the model. The completing commands differ in their trace text and in the pair
 * of model methods they name; `_report` does the rest. It picks the arguments for those methods at
 * compile time, from the result's type and the failure method's signature.
 */
#include "controllers/VisitStepCommands.h"

#include "events/TrackingEvent.h"
#include "vos/ComponentsDataVO.h"
#include "vos/PrecallDataVO.h"
#include "vos/ScheduleDetailsVO.h"
#include "vos/ScheduleVO.h"
#include "vos/TeamMemberVO.h"

namespace {

using Model = SelectedScheduleModel;
using Response = ServiceResponseEvent;

/// The rep's number, as the visit's team list has it.
QString callerId(const ScheduleVO& schedule, const UserVO& user) {
    // Without details there is no team to search, and the number is empty, as it is when no member
    // matches.
    if (!schedule.details)
        return {};
    // Both ids have to match: a member with the same provider but another control id is passed
    // over.
    for (const TeamMemberPtr& member : std::as_const(schedule.details->teamMembers)) {
        if (member->providerId == user.providerId && member->repControlId == user.repControlId)
            return member->phone;
    }
    return {};
}

} // namespace

void ConfirmPrecallCommand::execute(const PrecallContact& contact) const {
    service.confirmPrecall(contact.name, contact.position, contact.comments, scheduleModel.selectedSchedule(),
                           userModel.sender());
}

void ConfirmIvrCommand::execute(int teamSize) const {
    // The visit is dereferenced below for the caller's number, so one must be selected before this
    // runs.
    const SchedulePtr schedule = scheduleModel.selectedSchedule();
    // Taken once, so that the number looked up and the request sent belong to the same rep.
    const UserVO user = userModel.sender();
    service.confirmIvr(teamSize, stateModel.latitude(), stateModel.longitude(), callerId(*schedule, user), schedule,
                       user);
}

// Adding a bool to a failure method's parameters is enough to have `answered` passed to it, with
// no change here. The methods named must not be overloaded, since their types are deduced from
// their addresses.
template <class Result, class Complete, class Failed>
void StepResultCommand::_report(const QString& action, const QString& trace, const Result& result, Complete complete,
                                Failed failed) const {
    // Raised before the model is told, so the trace of a result comes ahead of whatever the model
    // sets off in response.
    TrackingEvent::step(action, trace).raise(_bus);
    if (!result.data) {
        // A send is told apart from a fetch by whether its failure asks if the portal answered.
        if constexpr (std::is_invocable_v<Failed, Model&, SchedulePtr, QString, bool>)
            (_scheduleModel.*failed)(result.extra.schedule, result.errorText(), result.answered);
        else
            (_scheduleModel.*failed)(result.extra.schedule, result.errorText());
    } else if constexpr (std::is_same_v<Result, Done>)
        (_scheduleModel.*complete)(result.extra.schedule);
    else
        (_scheduleModel.*complete)(result.extra.schedule, result.data);
}

// The result is not a `Done`, so on success the model gets the precall data along with the visit.
void GetConfirmPrecallDataCompleteCommand::execute(const ServiceResult<PrecallDataPtr>& result) const {
    _report("Confirm Precall Data Result", result.data ? result.data->toString() : result.errorText(), result,
            &Model::getConfirmPrecallDataComplete, &Model::getConfirmPrecallDataFailed);
}

// The data of a `Done` is no more than the verdict: when true, confirmPrecallComplete gets the
// visit alone, and when false, confirmPrecallFailed gets the visit and the error text.
void ConfirmPrecallCompleteCommand::execute(const Done& result) const {
    _report("Confirm Precall Result", result.toString(Response::CONFIRM_PRECALL_RESULT), result,
            &Model::confirmPrecallComplete, &Model::confirmPrecallFailed);
}

// What the service and the trace call components, the model calls shipment.
void GetConfirmComponentsDataCompleteCommand::execute(const ServiceResult<ComponentsDataPtr>& result) const {
    _report("Confirm Components Data Result", result.toString(Response::GET_CONFIRM_COMPONENTS_RESULT), result,
            &Model::getConfirmShipmentDataComplete, &Model::getConfirmShipmentDataFailed);
}

void ConfirmComponentsCompleteCommand::execute(const Done& result) const {
    _report("Confirm Components Result", result.toString(Response::CONFIRM_COMPONENTS_RESULT), result,
            &Model::confirmShipmentComplete, &Model::confirmShipmentFailed);
}

void ConfirmIvrCompleteCommand::execute(const Done& result) const {
    _report("Confirm IVR Result", result.toString(Response::CONFIRM_IVR_RESULT), result, &Model::confirmIvrComplete,
            &Model::confirmIvrFailed);
}

// The request answered here goes out through VisitRequestCommand, since payroll needs nothing
// beyond the selected visit and the rep.
void SubmitPayrollCompleteCommand::execute(const Done& result) const {
    _report("Submit Payroll Result", result.toString(Response::SUBMIT_PAYROLL_RESULT), result,
            &Model::submitPayrollComplete, &Model::submitPayrollFailed);
}
