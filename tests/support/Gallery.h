#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowModel.h"

class ScreenTest;

/// Serves the views of tests/support/gallery, which hold every control of the kit.
class GalleryMediator : public ViewMediatorBase {
    Q_OBJECT
    Q_PROPERTY(RowModel* rows MEMBER rows CONSTANT)
    Q_PROPERTY(ChoiceModel* choices MEMBER choices CONSTANT)
    Q_PROPERTY(QImage picture MEMBER picture NOTIFY changed)
public:
    explicit GalleryMediator(MediatorContext& context) : ViewMediatorBase(context) {}

    Q_INVOKABLE void note(const QString& event) { heard << event; }

    RowModel* rows = new RowModel(this);
    ChoiceModel* choices = new ChoiceModel(this);
    QImage picture;
    QStringList heard;
};

/// Launches the app and shows "FormGallery" or "ListGallery". Gives the gallery's mediator.
GalleryMediator& openGallery(ScreenTest& test, const QString& view);
