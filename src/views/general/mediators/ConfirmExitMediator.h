/*
 * Declares the exit screen's mediator, which borrows the databases it counts and the life cycle it
 * exits through. The answer reaches the view as one property, refreshed by setView.
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"

// Forward declarations are enough here, as the class holds nothing but references to these types.
class AnswersDatabase;
class FormItemsDatabase;
class LifeCycle;
class PlanogramDatabase;
class SchedulesDatabase;
class TeamMembersDatabase;

/// Tells the rep whether work is still waiting on the device, before the app is closed.
class ConfirmExitMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasUnsentData MEMBER _hasUnsentData NOTIFY changed)
public:
    ConfirmExitMediator(MediatorContext& context, AnswersDatabase& answers, FormItemsDatabase& formItems,
                        PlanogramDatabase& planograms, TeamMembersDatabase& teamMembers, SchedulesDatabase& schedules,
                        LifeCycle& lifeCycle);

    Q_INVOKABLE void close();
    Q_INVOKABLE void cancel() { stateModel.moveBackView(); }
    void onHomeButton_clickHandler() override;

protected:
    void setView() override;

private:
    // None of these are owned, so they must outlive the mediator.
    AnswersDatabase& _answers;
    FormItemsDatabase& _formItems;
    PlanogramDatabase& _planograms;
    TeamMembersDatabase& _teamMembers;
    SchedulesDatabase& _schedules;
    LifeCycle& _lifeCycle;
    // Starts as true, so that work is presumed to be waiting until the tables have been counted.
    bool _hasUnsentData = true;
};
