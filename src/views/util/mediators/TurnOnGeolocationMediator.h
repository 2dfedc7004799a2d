/*
 * Declares the screen that waits for the location. It leaves when the location turns out to be
 * available, on showing or by a later event, or when the rep ignores the warning, and all of these
 * ways end in _leave().
 */
#pragma once

#include "views/mediators/ViewMediatorBase.h"

/// Stands in front of the app while the device denies it the location.
class TurnOnGeolocationMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool canOpenSettings READ canOpenSettings NOTIFY changed)
public:
    TurnOnGeolocationMediator(MediatorContext& context, LocationSettings& locationSettings)
        : ViewMediatorBase(context), _locationSettings(locationSettings) {}

    bool canOpenSettings() const { return _locationSettings.isSupported(); }

    Q_INVOKABLE void enableNow() { _locationSettings.open(); }
    Q_INVOKABLE void ignore();

protected:
    void onRegister() override;
    void setView() override;

private:
    void _onLocation_statusChangeHandler(bool available);
    // Does nothing unless this screen is the current one. With no screen beneath it, it opens the
    // login instead of going back.
    void _leave();

    LocationSettings& _locationSettings;
};
