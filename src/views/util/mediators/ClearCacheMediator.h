/*
 * Declares the clearing screen, whose result text clear() fills and whose failure flag is set by
 * an event that onRegister() subscribes to.
 */
#pragma once

#include "views/util/mediators/ClearDataMediatorBase.h"

/// Asks before it clears the local data.
class ClearCacheMediator : public ClearDataMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString result MEMBER _result NOTIFY changed)
public:
    using ClearDataMediatorBase::ClearDataMediatorBase;

    Q_INVOKABLE void clear();

protected:
    void onRegister() override;

private:
    QString _result;
    bool _failed = false;
};
