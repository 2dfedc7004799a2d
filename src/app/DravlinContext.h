#pragma once

#include "app/DravlinBaseContext.h"

class ViewNavigator;

/// Adds the start-up, error tracking and the screens to the wiring, and then starts the app.
class DravlinContext : public DravlinBaseContext {
public:
    using DravlinBaseContext::DravlinBaseContext;

    /// Without a navigator the app runs all the same, and shows nothing.
    void setNavigator(ViewNavigator* navigator) { _navigator = navigator; }

    void startup() override;

private:
    void _commandMaps();
    void _errorFeature();
    void _deviceFeature();
    void _viewMediatorMaps();

    ViewNavigator* _navigator = nullptr;
};
