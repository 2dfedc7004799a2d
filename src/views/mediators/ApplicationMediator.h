#pragma once

#include "events/MoveToViewEvent.h"
#include "framework/Mediator.h"
#include "models/ApplicationStateModel.h"
#include "platform/LifeCycle.h"
#include "views/navigation/ScreenTable.h"
#include "views/navigation/ViewNavigator.h"

/// The router: makes the navigator follow the state model's titles, one frame later, and answers for the app as a
/// whole when the device sends it to the background or its back key is pressed.
class ApplicationMediator : public Mediator {
public:
    ApplicationMediator(EventBus& bus, CallLaterQueue& callLaterQueue, ViewNavigator& navigator,
                        const ScreenTable& screens, ApplicationStateModel& stateModel, LifeCycle& lifeCycle);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void onRegister() override;

private:
    void _onMoveToViewHandler(const MoveToViewEvent& event);
    void _onPopAllHandler(const MoveToViewEvent& event);
    void _onMoveBackViewHandler();
    void _onLocation_statusChangeHandler(bool available);
    void _onApplication_activateHandler();

    void _changeLater(std::function<void()> change);
    void _push(const MoveToViewEvent& event, ViewNavigator::Slide slide);

    ViewNavigator& _navigator;
    const ScreenTable& _screens;
    ApplicationStateModel& _stateModel;
    LifeCycle& _lifeCycle;
    int _pendingChanges = 0;
};
