/*
 * Pairs the requests for a visit's steps with the commands that take their results. Requests that
 * need just the visit and the rep share one template, and those with input of their own have a
 * struct each. The completing commands all derive from StepResultCommand, which holds the bus and
 * the model and does the reporting.
 */
#pragma once

#include "events/ServiceResponseEvent.h"
#include "events/SetDataEvent.h"
#include "models/ApplicationStateModel.h"
#include "models/SelectedScheduleModel.h"
#include "models/UserModel.h"
#include "services/remote/DravlinService.h"

/// Sends a request that needs only the selected visit and the rep.
template <auto send>
struct VisitRequestCommand {
    // Held by reference, like the models, so all three must outlive the command.
    DravlinService& service;
    const UserModel& userModel;
    const SelectedScheduleModel& scheduleModel;

    // `send` is a pointer to a service method, fixed at compile time. A method fits if it can be
    // called with the visit and the sender alone, in that order.
    void execute() const { (service.*send)(scheduleModel.selectedSchedule(), userModel.sender()); }
};

using GetConfirmPrecallDataCommand = VisitRequestCommand<&DravlinService::getConfirmPrecallData>;
using GetConfirmComponentsDataCommand = VisitRequestCommand<&DravlinService::getConfirmComponentsData>;
using ConfirmComponentsCommand = VisitRequestCommand<&DravlinService::confirmComponents>;
using SubmitPayrollCommand = VisitRequestCommand<&DravlinService::submitPayroll>;

// Cannot be a VisitRequestCommand, because the contact's name, position and comments are sent as
// well.
struct ConfirmPrecallCommand {
    DravlinService& service;
    const UserModel& userModel;
    const SelectedScheduleModel& scheduleModel;

    void execute(const PrecallContact& contact) const;
};

struct ConfirmIvrCommand {
    DravlinService& service;
    const UserModel& userModel;
    const SelectedScheduleModel& scheduleModel;
    // Supplies the device's latitude and longitude, which are sent along with the team size.
    const ApplicationStateModel& stateModel;

    void execute(int teamSize) const;
};

/// Traces a step's result and hands it to the model.
class StepResultCommand {
public:
    // Inherited by the derived commands through their using declarations. They add no fields, so
    // this sets up all they hold.
    StepResultCommand(EventBus& bus, SelectedScheduleModel& scheduleModel) : _bus(bus), _scheduleModel(scheduleModel) {}

protected:
    using Done = ServiceResponseEvent::Done;

    // Defined in the .cpp file, so it can be instantiated just there: a new completing command has
    // to define its `execute` in that file too.
    template <class Result, class Complete, class Failed>
    void _report(const QString& action, const QString& trace, const Result& result, Complete complete,
                 Failed failed) const;

private:
    // Private, so derived commands reach the bus and the model through `_report` and cannot skip
    // the trace by accident.
    EventBus& _bus;
    SelectedScheduleModel& _scheduleModel;
};

struct GetConfirmPrecallDataCompleteCommand : StepResultCommand {
    using StepResultCommand::StepResultCommand;
    void execute(const ServiceResult<PrecallDataPtr>& result) const;
};

struct ConfirmPrecallCompleteCommand : StepResultCommand {
    using StepResultCommand::StepResultCommand;
    void execute(const Done& result) const;
};

// Takes a result that carries data, unlike the confirmations, whose `Done` says no more than
// whether the step was accepted.
struct GetConfirmComponentsDataCompleteCommand : StepResultCommand {
    using StepResultCommand::StepResultCommand;
    void execute(const ServiceResult<ComponentsDataPtr>& result) const;
};

struct ConfirmComponentsCompleteCommand : StepResultCommand {
    using StepResultCommand::StepResultCommand;
    void execute(const Done& result) const;
};

struct ConfirmIvrCompleteCommand : StepResultCommand {
    using StepResultCommand::StepResultCommand;
    void execute(const Done& result) const;
};

struct SubmitPayrollCompleteCommand : StepResultCommand {
    using StepResultCommand::StepResultCommand;
    void execute(const Done& result) const;
};
