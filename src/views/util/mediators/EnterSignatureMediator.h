#pragma once

#include "views/mediators/ViewMediatorBase.h"

/// Takes a signature for another screen. Only the complete button saves it.
class EnterSignatureMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QImage signature READ signature CONSTANT)
public:
    EnterSignatureMediator(MediatorContext& context, const Clock& clock) : ViewMediatorBase(context), _clock(clock) {}

    /// The earlier signature, if there is one.
    QImage signature() const;

    Q_INVOKABLE void complete(QImage drawing, bool hasStrokes);

private:
    const Clock& _clock;
};
