/*
 * Shoots three work order views in one launch; the checklist comes twice, the second time after a
 * tap on its callout button, and Escape follows before the next screen opens.
 */
#include "shots/ShotTest.h"
#include "vos/ViewTitles.h"

using WorkorderShots = ShotTest;

TEST_F(WorkorderShots, ChecklistPickListAndPackList) {
    launch();
    openScreen(ViewTitles::CHECKLIST_VIEW);
    tapText("Task A");
    choose("calloutButton", "Complete");
    tapText("Task B");
    choose("calloutButton", "Could Not Complete");
    type("notes", "The fixture has not arrived");
    shot("Checklist");
    tap("calloutButton");
    shot("Checklist-Status");
    press(Qt::Key_Escape);

    openScreen(ViewTitles::PICK_LIST_VIEW);
    shot("PickList");
    openScreen(ViewTitles::PACK_LIST_VIEW);
    shot("PackList");
}
