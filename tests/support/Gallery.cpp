#include "support/Gallery.h"

#include "app/ScreenMap.h"
#include "views/navigation/MediatedView.h"

void GalleryMediator::open(Context& context, const QString& view) {
    ScreenMap(context).map<GalleryMediator>(
        QUrl::fromLocalFile(DRAVLIN_TESTS_DIR "/support/gallery/" + view).toString(), {view});
    context.injector.get<ApplicationStateModel>().moveToView(view);
}

GalleryMediator& GalleryMediator::showing(Context& context) {
    const auto* view = qobject_cast<MediatedView*>(context.injector.get<ApplicationStateModel>().currentActualView);
    return dynamic_cast<GalleryMediator&>(*view->mediator());
}
