#pragma once

#include "views/components/ChoiceModel.h"
#include "views/mediators/ViewMediatorBase.h"
#include "views/renderers/RowModel.h"

class Context;

/// Serves the views of tests/support/gallery, which hold every control of the kit.
class GalleryMediator : public ViewMediatorBase {
    Q_OBJECT
    Q_PROPERTY(RowModel* rows MEMBER rows CONSTANT)
    Q_PROPERTY(ChoiceModel* choices MEMBER choices CONSTANT)
    Q_PROPERTY(QImage picture MEMBER picture NOTIFY changed)
public:
    explicit GalleryMediator(MediatorContext& context) : ViewMediatorBase(context) {}

    /// Asks for "FormGallery" or "ListGallery".
    static void open(Context& context, const QString& view);
    /// The mediator of the gallery that is showing.
    static GalleryMediator& showing(Context& context);

    Q_INVOKABLE void note(const QString& event) { heard << event; }

    RowModel* rows = new RowModel(this);
    ChoiceModel* choices = new ChoiceModel(this);
    QImage picture;
    QStringList heard;
};
