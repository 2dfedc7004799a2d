#include "support/ScreenTest.h"
#include "vos/ViewTitles.h"

using ChecklistTest = ScreenTest;

TEST_F(ChecklistTest, EachTaskKeepsItsStatusAndNoteForOneShowing) {
    launch();
    openScreen(ViewTitles::CHECKLIST_VIEW);
    EXPECT_THAT(textsOf("labelDisplay"), ElementsAre("Task A", "Task B", "Task C"));
    EXPECT_FALSE(isShown("detailsContainer"));

    tapText("Task A");
    choose("calloutButton", "Could Not Complete");
    type("notes", "No stock");
    tapText("Task B");
    EXPECT_EQ(textOf("notes"), "");
    choose("calloutButton", "Not Complete");
    tapText("Task C");
    choose("calloutButton", "Complete");
    EXPECT_THAT(textsOf("row", "decoratorName"), ElementsAre("checkedAlternative", "unchecked", "checked"));
    EXPECT_THAT(textsOf("messageDisplay"), ElementsAre("No stock"));

    tapText("Task A");
    EXPECT_EQ(textOf("calloutButton"), "Could Not Complete");
    EXPECT_EQ(textOf("notes"), "No stock");

    tap("acceptButton");
    openScreen(ViewTitles::CHECKLIST_VIEW);
    EXPECT_THAT(textsOf("row", "decoratorName"), testing::Each("unchecked"));
    EXPECT_FALSE(isShown("messageDisplay"));
}
