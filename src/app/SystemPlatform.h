#pragma once

#include "framework/Injector.h"

/// Maps each device service to its real implementation.
void mapSystemPlatform(Injector& injector);
