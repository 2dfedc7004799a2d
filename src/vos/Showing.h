#pragma once

#include <QtGlobal>

/// The place on the screen stack that a screen stands in. It outlives the screen's covers, as its data does, and a
/// screen that is opened anew gets a new one. None is 0, as for a tab, or for a send that no screen made.
using Showing = quint64;
