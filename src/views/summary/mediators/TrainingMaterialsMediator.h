#pragma once

#include "views/mediators/ViewMediatorBase.h"
#include "vos/DocVO.h"

/// Names the training document that comes as the screen's data.
class TrainingMaterialsMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
public:
    using ViewMediatorBase::ViewMediatorBase;

    QString title() const { return _doc() ? _doc()->trainName : "Training Materials"; }
    QString fileName() const { return _doc() ? _doc()->trainFilename : QString(); }

private:
    DocPtr _doc() const { return viewData<DocPtr>(); }
};
