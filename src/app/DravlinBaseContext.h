#pragma once

#include "framework/Context.h"
#include "utils/AppSettings.h"

/// Wires the data and service layers, feature by feature. Mapping makes nothing: an instance is made when first needed.
class DravlinBaseContext : public Context {
public:
    /// Maps the real device services, which may be mapped to others until the start-up.
    explicit DravlinBaseContext(AppSettings settings);

    void startup() override;

private:
    void _required();
    void _stateFeature();
    void _locationFeature();
    void _onlineFeature();
    void _userFeature();
    void _schedulesFeature();
    void _visitStepsFeature();
    void _documentsFeature();
    void _clearFeature();
    void _planogramFeature();
    void _formFeature();
    void _timerFeature();

    AppSettings _settings;
};
