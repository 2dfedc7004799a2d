#include "app/screens/Screens.h"
#include "views/workorders/mediators/ChecklistMediator.h"
#include "views/workorders/mediators/PackListMediator.h"
#include "views/workorders/mediators/PickListMediator.h"
#include "vos/ViewTitles.h"

void mapWorkorderScreens(ScreenMap& screens) {
    screens.map<ChecklistMediator>("ChecklistView", {ViewTitles::CHECKLIST_VIEW});
    screens.map<PackListMediator>("PackListView", {ViewTitles::PACK_LIST_VIEW});
    screens.map<PickListMediator>("PickListView", {ViewTitles::PICK_LIST_VIEW});
}
