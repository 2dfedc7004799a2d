/*
 * Describes one training document for its screen. Each property asks _doc() afresh and has its own
 * answer when no document came, so the screen can be built without one.
 */
#pragma once

#include "views/components/PortalText.h"
#include "views/mediators/ViewMediatorBase.h"
#include "vos/DocVO.h"

/// Names the training document that comes as the screen's data.
class TrainingMaterialsMediator : public ViewMediatorBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(QString fileType READ fileType CONSTANT)
    Q_PROPERTY(bool hasDocument READ hasDocument CONSTANT)
    Q_PROPERTY(bool preprintRequired READ preprintRequired CONSTANT)
public:
    using ViewMediatorBase::ViewMediatorBase;

    QString title() const { return _doc() ? PortalText::shown(_doc()->trainName) : "Training Materials"; }
    QString fileName() const { return _doc() ? _doc()->trainFilename : QString(); }
    // Upper case for display, so "pdf" reads "PDF".
    QString fileType() const { return _doc() ? _doc()->fileType.toUpper() : QString(); }
    bool hasDocument() const { return _doc() != nullptr; }
    bool preprintRequired() const { return _doc() && _doc()->preprintRequired; }

private:
    // Null when the screen has no document, so every getter tests it before reading a field.
    DocPtr _doc() const { return viewData<DocPtr>(); }
};
