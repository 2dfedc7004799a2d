#pragma once

#include "views/util/mediators/ClearDataMediatorBase.h"

/// Counts down to the daily clear, which the rep may put off or have at once.
class ConfirmClearTimeMediator : public ClearDataMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString countdown READ countdown NOTIFY changed)
    Q_PROPERTY(double shareLeft READ shareLeft NOTIFY changed)
public:
    using ClearDataMediatorBase::ClearDataMediatorBase;

    QString countdown() const;
    double shareLeft() const { return double(_secondsLeft) / ApplicationStateModel::AUTO_CLEAR_TIME_INTERVAL; }

    Q_INVOKABLE void requestExtension();
    Q_INVOKABLE void clearNow();
    void onHomeButton_clickHandler() override;

protected:
    void onRegister() override;

private:
    void _onTimer_tickHandler();

    int _secondsLeft = 0;
};
