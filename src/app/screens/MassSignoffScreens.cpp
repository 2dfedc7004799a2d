/*
 * Registers the four screens for signing off several schedules together, from the choice of stores
 * to the signoff itself.
 */
#include "app/screens/Screens.h"
#include "views/masssignoff/mediators/MassSignoffMediator.h"
#include "views/masssignoff/mediators/SchedulesMediator.h"
#include "views/masssignoff/mediators/SignoffSummaryMediator.h"
#include "views/masssignoff/mediators/StoresMediator.h"
#include "vos/ViewTitles.h"

void mapMassSignoffScreens(ScreenMap& screens) {
    screens.map<StoresMediator>("StoresView", {ViewTitles::SIGNOFF_STORES_VIEW});
    // Not the ScheduleListView of the general screens: this one has its own mediator and goes
    // under SELECT_SCHEDULES_VIEW.
    screens.map<SchedulesMediator>("SchedulesView", {ViewTitles::SELECT_SCHEDULES_VIEW});
    screens.map<SignoffSummaryMediator>("SignoffSummaryView", {ViewTitles::SIGNOFF_STORE_SUMMARY_VIEW});
    screens.map<MassSignoffMediator>("MassSignoffView", {ViewTitles::MASS_SIGNOFF_VIEW});
}
