/*
 * Starts the app, registers a gallery view from the tests' own folder under its name, and moves
 * there. The order matters: the map needs the launched app's context, and the move needs the
 * mapping.
 */
#include "support/Gallery.h"

#include "app/ScreenMap.h"
#include "support/ScreenTest.h"
#include "views/navigation/MediatedView.h"

GalleryMediator& openGallery(ScreenTest& test, const QString& view) {
    test.launch();
    ScreenMap(test.app->context())
        .map<GalleryMediator>(QUrl::fromLocalFile(DRAVLIN_TESTS_DIR "/support/gallery/" + view).toString(), {view});
    auto& state = test.get<ApplicationStateModel>();
    state.moveToView(view);
    test.settle();
    // Read after settling, once the new view is current. The cast to a reference throws if another
    // mediator serves it.
    return dynamic_cast<GalleryMediator&>(*qobject_cast<MediatedView*>(state.currentActualView)->mediator());
}
