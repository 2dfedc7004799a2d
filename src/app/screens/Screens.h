#pragma once

#include "app/ScreenMap.h"

// The screen table, in a file for each area.

void mapFormScreens(ScreenMap& screens);

void mapGeneralScreens(ScreenMap& screens);

void mapMassSignoffScreens(ScreenMap& screens);

void mapSummaryScreens(ScreenMap& screens);

void mapWorkorderScreens(ScreenMap& screens);
