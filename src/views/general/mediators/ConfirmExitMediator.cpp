/*
 * Checks five local tables for remaining rows each time the view is set, so that the exit screen
 * can warn of unsent work, and then either closes the app or returns to the login screen.
 */
#include "views/general/mediators/ConfirmExitMediator.h"

#include "platform/LifeCycle.h"
#include "services/local/AnswersDatabase.h"
#include "services/local/FormItemsDatabase.h"
#include "services/local/PlanogramDatabase.h"
#include "services/local/SchedulesDatabase.h"
#include "services/local/TeamMembersDatabase.h"
#include "vos/ViewTitles.h"

ConfirmExitMediator::ConfirmExitMediator(MediatorContext& context, AnswersDatabase& answers,
                                         FormItemsDatabase& formItems, PlanogramDatabase& planograms,
                                         TeamMembersDatabase& teamMembers, SchedulesDatabase& schedules,
                                         LifeCycle& lifeCycle)
    : ViewMediatorBase(context),
      _answers(answers),
      _formItems(formItems),
      _planograms(planograms),
      _teamMembers(teamMembers),
      _schedules(schedules),
      _lifeCycle(lifeCycle) {}

// Both polls are ended before the app is told to exit.
void ConfirmExitMediator::close() {
    stateModel.stopPollingForLocation();
    stateModel.stopPollingForOnlineStatus();
    _lifeCycle.exit();
}

void ConfirmExitMediator::onHomeButton_clickHandler() {
    stateModel.popAll(ViewTitles::LOGIN_VIEW);
}

// An empty optional is unequal to 0, so the counts 0, 0, none, 0, 0 give true just as 0, 0, 3, 0,
// 0 do. Only five known zeros give false.
void ConfirmExitMediator::setView() {
    // A table that cannot be counted may well hold work.
    _hasUnsentData = std::ranges::any_of(
        std::array{_answers.count(), _formItems.count(), _planograms.count(), _teamMembers.count(), _schedules.count()},
        [](std::optional<int> count) { return count != 0; });
}
