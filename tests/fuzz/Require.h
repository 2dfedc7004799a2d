#pragma once

#include <QtGlobal>

/// Ends the run, which makes the fuzzer keep the input.
inline void require(bool holds, const char* rule) {
    if (!holds)
        qFatal("Broken rule: %s", rule);
}
