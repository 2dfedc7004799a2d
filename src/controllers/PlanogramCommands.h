/*
 * Declares the commands that load and submit a planogram's forms, submit its questions and upload
 * its photos, with a separate command for each reply. They own nothing: each holds references to
 * the services and models it works on, which must outlive it. They are aggregates, so the order of
 * the members is also the order of positional initialisers.
 */
#pragma once

#include "events/ServiceResponseEvent.h"

/* Declarations are enough while these classes appear only as references. A body moved into this
   header would need the full includes. */
class ApplicationStateModel;
class DravlinService;
class EventBus;
class ScheduleStore;
class SelectedFormModel;
class SelectedPlanogramModel;
class UserModel;

struct SetSelectedPlanogramCommand {
    SelectedFormModel& formModel;
    void execute(const PlanogramPtr& planogram) const;
};

struct SubmitSelectedFormCommand {
    DravlinService& service;
    const UserModel& userModel;
    SelectedFormModel& formModel;
    void execute(const FormPtr& form) const;
};

struct SubmitSelectedFormCompleteCommand {
    EventBus& bus;
    SelectedFormModel& formModel;
    void execute(const ServiceResponseEvent::FormSent& result) const;
};

struct SubmitQuestionsCommand {
    DravlinService& service;
    const UserModel& userModel;
    const ApplicationStateModel& stateModel;
    void execute(const PlanogramPtr& planogram) const;
};

struct SubmitQuestionsCompleteCommand {
    EventBus& bus;
    ScheduleStore& store;
    SelectedPlanogramModel& planogramModel;
    void execute(const ServiceResponseEvent::Text& result) const;
};

struct UploadImageCommand {
    DravlinService& service;
    const UserModel& userModel;
    SelectedPlanogramModel& planogramModel;
    void execute(const QString& path) const;
};

/* May run many times for one upload, and only passes on the amount sent and the total; the outcome
   comes through UploadImageCompleteCommand. */
struct UploadImageProgressCommand {
    SelectedPlanogramModel& planogramModel;
    void execute(const UploadProgress& progress) const;
};

struct UploadImageCompleteCommand {
    EventBus& bus;
    SelectedPlanogramModel& planogramModel;
    void execute(const ServiceResponseEvent::Text& result) const;
};
