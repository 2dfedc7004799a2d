#pragma once

#include "views/mediators/ViewMediatorBase.h"

/// Holds the start-up while the device refuses the app what it needs, and lets the rep be asked again.
class PermissionsMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    using ViewMediatorBase::ViewMediatorBase;

    static QString text();

    Q_INVOKABLE void askAgain();
};
