/*
 * Registers the screens around the summary of a visit: its details, tasks and workorders, the
 * review, rescheduling, the team, and training materials and documents. Each call ties a mediator
 * type to a view name, and most add a title for the view. Three views are registered by name
 * alone.
 */
#include "app/screens/Screens.h"
#include "models/DocumentFetcher.h"
#include "models/SelectedDocumentModel.h"
#include "models/SelectedScheduleModel.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"
#include "platform/ShareService.h"
#include "services/local/PropertiesDatabase.h"
#include "views/summary/mediators/DetailsMediator.h"
#include "views/summary/mediators/DocMediator.h"
#include "views/summary/mediators/ReschedulePartOneMediator.h"
#include "views/summary/mediators/ReschedulePartThreeMediator.h"
#include "views/summary/mediators/ReschedulePartTwoMediator.h"
#include "views/summary/mediators/ReviewMediator.h"
#include "views/summary/mediators/SummaryMediator.h"
#include "views/summary/mediators/TasksMediator.h"
#include "views/summary/mediators/TeamListMediator.h"
#include "views/summary/mediators/TeamMediator.h"
#include "views/summary/mediators/TrainingMaterialsListMediator.h"
#include "views/summary/mediators/TrainingMaterialsMediator.h"
#include "views/summary/mediators/WorkordersMediator.h"
#include "vos/ViewTitles.h"

void mapSummaryScreens(ScreenMap& screens) {
    screens.map<SummaryMediator>("SummaryView", {ViewTitles::SUMMARY_VIEW});
    // DetailsView, TasksView and WorkordersView get no title, so this table offers only their view
    // names to find them by. Code that looks a screen up by title cannot reach them through these
    // entries.
    screens.map<DetailsMediator>("DetailsView");
    screens.map<TasksMediator>("TasksView");
    screens.map<WorkordersMediator>("WorkordersView");
    screens.map<ReviewMediator>("ReviewView", {ViewTitles::REVIEW_VIEW});
    // Each of the three rescheduling steps has its own view, mediator and title; a further step
    // needs an entry of its own.
    screens.map<ReschedulePartOneMediator>("ReschedulePartOneView", {ViewTitles::RESCHEDULE_PART_ONE_VIEW});
    screens.map<ReschedulePartTwoMediator>("ReschedulePartTwoView", {ViewTitles::RESCHEDULE_PART_TWO_VIEW});
    screens.map<ReschedulePartThreeMediator>("ReschedulePartThreeView", {ViewTitles::RESCHEDULE_PART_THREE_VIEW});
    // List and single item are separate screens, here for the team and below for the training
    // materials.
    screens.map<TeamListMediator>("TeamListView", {ViewTitles::TEAM_LIST_VIEW});
    screens.map<TeamMediator>("TeamView", {ViewTitles::TEAM_VIEW});
    screens.map<TrainingMaterialsListMediator>("TrainingMaterialsListView", {ViewTitles::TRAINING_MATERIALS_LIST_VIEW});
    screens.map<TrainingMaterialsMediator>("TrainingMaterialsView", {ViewTitles::TRAINING_MATERIALS_VIEW});
    screens.map<DocMediator>("DocView", {ViewTitles::DOC_VIEW});
}
