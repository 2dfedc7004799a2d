#pragma once

#include "utils/AppSettings.h"

/// The settings that this build was configured with; see cmake/Settings.cmake.
AppSettings buildSettings();
